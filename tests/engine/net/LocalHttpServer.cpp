/*
 * Serves canned replies over plain sockets, one connection at a time, on a background thread. The
 * constructor binds and listens before it starts that thread, so a client can connect as soon as
 * the object exists. The loop wakes at short intervals to look at the stop flag, and the
 * destructor sets the flag, waits for the thread and only then closes the listener.
 */
#include "tests/engine/net/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace engine::testing {

namespace {

int BoundLoopbackSocket(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname then reports.
    address.sin_port = 0;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot bind a socket on 127.0.0.1");
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

bool Readable(int fd, int milliseconds) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, milliseconds) > 0;
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::map<std::string, Reply> replies) : replies_(std::move(replies)) {
    listener_ = BoundLoopbackSocket(port_);
    listen(listener_, 8);
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    // Joining before closing keeps the thread from using a closed descriptor.
    stopping_ = true;
    thread_.join();
    close(listener_);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalHttpServer::ClosedPort() {
    int port = 0;
    close(BoundLoopbackSocket(port));
    return port;
}

void LocalHttpServer::Serve() {
    std::vector<int> hanging;
    while (!stopping_) {
        if (!Readable(listener_, 20)) continue;
        int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        std::string head;
        char buffer[1024];
        // The head may arrive in pieces; reading ends at the blank line, or after a second of
        // silence.
        while (head.find("\r\n\r\n") == std::string::npos && Readable(connection, 1000)) {
            ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            head.append(buffer, n);
        }
        // "GET /path HTTP/1.1"
        size_t start = head.find(' ') + 1;
        // For "GET /sheet HTTP/1.1" start is 4 and the next space is at 10, giving 6 characters.
        std::string path = head.substr(start, head.find(' ', start) - start);
        if (path == "/hang") {
            // Closing it now would look like a dropped connection, not a time-out.
            hanging.push_back(connection);
            continue;
        }
        auto found = replies_.find(path);
        Reply reply = found != replies_.end() ? found->second : Reply{404, "not found"};
        std::string response = "HTTP/1.1 " + std::to_string(reply.status) +
                               " Status\r\nContent-Length: " + std::to_string(reply.body.size()) +
                               "\r\nConnection: close\r\n\r\n" + reply.body;
        // The flag prevents a SIGPIPE, which would end the process, if the client has already
        // gone.
        send(connection, response.data(), response.size(), MSG_NOSIGNAL);
        close(connection);
    }
    for (int connection : hanging)
        close(connection);
}

}  // namespace engine::testing
