/*
 * Hands Get to the running engine's WebClient and stores a finished request's outcome.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Engine.h"
#include "engine/net/WebClient.h"

namespace engine {

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, double timeoutSeconds) {
    return Engine::System<WebClient>().Get(std::move(url), timeoutSeconds);
}

void WebRequest::Finish(WebResult result, long responseCode, std::string text, std::string error) {
    result_ = result;
    responseCode_ = responseCode;
    text_ = std::move(text);
    error_ = std::move(error);
    SetProgress(1);
    // Comes last, so whatever the completion wakes already finds the outcome fields filled.
    Complete(result == WebResult::Success);
}

}  // namespace engine
