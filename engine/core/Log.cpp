/*
 * Sends a line of text, under one mutex, to stderr if its level passes the console threshold, to
 * the log file if one is open, and to the registered captures. The sinks are a single shared
 * object reached through a function. A LogCapture adds itself to that object when constructed and
 * removes itself when destroyed, and in between Write pushes lines into it. Its own mutex guards
 * the collected entries, so reading them does not hold up the sinks.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {

namespace {
struct LogSinks {
    std::mutex mutex;
    std::ofstream file;
    LogLevel consoleLevel = LogLevel::Info;
    std::vector<LogCapture*> captures;
};

// Built on the first call, so a static object elsewhere can log from its constructor whatever the
// initialization order.
LogSinks& Sinks() {
    static LogSinks sinks;
    return sinks;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info: ";
        case LogLevel::Warning:
            return "warning: ";
        default:
            return "error: ";
    }
}
}  // namespace

namespace Log {

void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Write(LogLevel level, std::string_view text) {
    LogSinks& sinks = Sinks();
    std::lock_guard lock(sinks.mutex);
    if (level >= sinks.consoleLevel) {
        std::cerr << Prefix(level) << text << '\n';
    }
    if (sinks.file.is_open()) {
        sinks.file << Prefix(level) << text << '\n';
        // Flushed line by line so that a crash right afterwards does not lose text still in the
        // stream's buffer.
        sinks.file.flush();
    }
    // Locks nest here: the sinks' mutex first, then the capture's own. Code holding a capture's
    // mutex must not log, or the two could deadlock.
    for (LogCapture* capture : sinks.captures)
        capture->Add(level, text);
}

bool SetFile(const std::filesystem::path& path) {
    LogSinks& sinks = Sinks();
    std::lock_guard lock(sinks.mutex);
    // An ofstream that is already open refuses a second open(), so the previous file has to be
    // closed first.
    sinks.file.close();
    if (path.empty()) return true;
    std::error_code ec;
    // The error code is not examined: if the folders could not be made, the open below fails and
    // the result is false.
    std::filesystem::create_directories(path.parent_path(), ec);
    sinks.file.open(path, std::ios::app);
    return sinks.file.is_open();
}

void SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(Sinks().mutex);
    Sinks().consoleLevel = level;
}

}  // namespace Log

LogCapture::LogCapture() {
    std::lock_guard lock(Sinks().mutex);
    Sinks().captures.push_back(this);
}

// Taking the sinks' mutex makes destruction wait for a Write in progress, so its loop does not
// meet a dead pointer.
LogCapture::~LogCapture() {
    std::lock_guard lock(Sinks().mutex);
    auto& captures = Sinks().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

void LogCapture::Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(text)});
}

// Returns a copy made under the lock, so the caller can walk it while other threads go on logging.
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
