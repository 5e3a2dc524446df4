#pragma once
// A tiny HTTP server on 127.0.0.1 for tests, on its own thread. Each path answers with a
// fixed status and body; the path "/hang" never answers (for time-outs). It stops, and
// drops every connection, when destroyed.
#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace engine::testing {

class LocalHttpServer {
public:
    struct Reply {
        int status;
        std::string body;
    };

    explicit LocalHttpServer(std::map<std::string, Reply> replies);
    ~LocalHttpServer();

    std::string Url(const std::string& path) const;

    // A port on 127.0.0.1 that nothing listens on.
    static int ClosedPort();

private:
    void Serve();

    std::map<std::string, Reply> replies_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace engine::testing
