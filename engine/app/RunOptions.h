#pragma once
// What the game's executable was asked to do, from its command line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace engine {

struct RunOptions {
    bool headless = false;              // never open a window, even where a display exists
    int frames = 0;                     // 0: no frame limit
    double seconds = 0;                 // 0: no time limit (headless runs stop at the first limit reached)
    double frameTime = 1.0 / 60;        // seconds per frame on the manual clock
    std::filesystem::path dataFolder;   // empty: the user's data folder
    std::filesystem::path inputFile;    // a scripted input file for headless runs
    std::optional<DateTime> date;       // local date and time a headless run starts at
    std::optional<TimeSpan> utcOffset;  // a headless run's fixed zone (with a date: UTC unless given)
    std::string scene;                  // the first scene; empty: the game's own
    std::filesystem::path screenshot;   // write the last frame here (a window run)
    int width = 1280;                   // window size in pixels
    int height = 720;
    bool fullscreen = false;
    bool help = false;

    // Parses argv; nullopt with the reason in error for unknown or malformed arguments.
    static std::optional<RunOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace engine
