/*
 * Checks an address, then starts the opener program on it without waiting for it to end. Each
 * started process id goes into running_, which Step goes through to collect the finished ones.
 */
#include "engine/services/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

extern char** environ;

namespace engine {

void DesktopUrlOpener::OpenUrl(const std::string& url) {
    // Only web addresses: anything else could be a local file, or an option to the opener.
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        Log::Error("Not opening " + url + ": only http:// and https:// addresses are opened");
        return;
    }
    // Comes after the address check, so a headless run rejects the same addresses.
    if (mode_ == DisplayMode::Headless) {
        Log::Info("Open URL: " + url);
        return;
    }
    // argv needs writable char pointers, hence the local copies.
    std::string program = settings_.opener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself and does not report through errno.
    if (int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        Log::Error("Cannot run " + program + ": " + std::strerror(error));
        return;
    }
    running_.push_back(pid);
}

void DesktopUrlOpener::OpenStorePage() {
    if (settings_.storeHost.empty()) {
        Log::Error("No store host is configured");
        return;
    }
    OpenUrl(StorePageLink() + Application::Identifier());
}

std::string DesktopUrlOpener::StorePageLink() const {
    if (settings_.storeHost.empty()) return {};
    return settings_.storeScheme + "://" + settings_.storeHost + StorePagePath + "?id=";
}

void DesktopUrlOpener::Step(FrameStage) {
    // With WNOHANG, waitpid gives 0 while the process runs; its id or -1 both mean there is
    // nothing left to wait for.
    std::erase_if(running_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
