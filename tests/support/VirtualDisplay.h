#pragma once
// Gives a test a display: the real one when DISPLAY is set, else an Xvfb server of its
// own for the life of the object.
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine::testing {

class VirtualDisplay {
public:
    VirtualDisplay() {
        const char* display = std::getenv("DISPLAY");
        if (display && *display) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            freopen("/dev/null", "w", stderr);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char buffer[16] = {};
        ssize_t n = read(fds[0], buffer, sizeof buffer - 1);  // Xvfb writes its display number when ready
        close(fds[0]);
        if (n > 0) {
            std::string number(buffer, static_cast<size_t>(n));
            while (!number.empty() && (number.back() == '\n' || number.back() == ' '))
                number.pop_back();
            setenv("DISPLAY", (":" + number).c_str(), 1);
        }
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            unsetenv("DISPLAY");
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;

private:
    pid_t pid_ = -1;
};

}  // namespace engine::testing
