#pragma once
// Runs web requests on one worker thread and hands each outcome to the main thread with
// Engine::Post. As an engine system it ends with its engine: the worker stops, and a
// request still in flight is dropped and never completes.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"

namespace engine {

class WebClient : public EngineSystem {
public:
    explicit WebClient(Engine& engine);
    ~WebClient() override;

    // timeoutSeconds > 0. An address that is not http:// or https:// fails as a
    // connection error.
    std::shared_ptr<WebRequest> Get(std::string url, double timeoutSeconds);

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
