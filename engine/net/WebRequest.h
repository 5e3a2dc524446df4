#pragma once
// A web GET whose text reply arrives on the main thread on a later frame. Await it in a
// routine (`co_await *request`) or use OnCompleted; read the results once IsDone().
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace engine {

enum class WebResult {
    InProgress,
    Success,
    ConnectionError,  // no reply: refused, unreachable, name not found, timed out
    ProtocolError,    // the server answered with an HTTP error status (400 and up)
};

class WebRequest : public AsyncOperation {
public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    // Sends a GET of an http:// or https:// address through the running engine's WebClient.
    // timeoutSeconds (> 0) bounds the whole request, connecting included.
    static std::shared_ptr<WebRequest> Get(std::string url, double timeoutSeconds = 10);

    const std::string& Url() const { return url_; }
    WebResult Result() const { return result_; }
    long ResponseCode() const { return responseCode_; }  // HTTP status; 0 without a reply
    const std::string& Text() const { return text_; }    // the reply body, also on an error status
    const std::string& Error() const { return error_; }  // empty on success

    // WebClient, on the main thread: records the outcome and completes the operation.
    void Finish(WebResult result, long responseCode, std::string text, std::string error);

private:
    std::string url_;
    WebResult result_ = WebResult::InProgress;
    long responseCode_ = 0;
    std::string text_;
    std::string error_;
};

}  // namespace engine
