/*
 * Launches the executable under a time limit, with both output streams going to one temporary
 * file, and blocks until it ends. The readers then load text files and the saved preferences,
 * giving an empty result when a file cannot be opened.
 */
#pragma once
// Runs the game's executable as a player would, and reads what it left in its data folder.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/data/PrefsDatabase.h"

extern char** environ;

namespace engine::testing {

struct RunResult {
    // Stays -1 when the launch fails or the child dies from a signal; a run that hits the time
    // limit gives 124, the timeout command's own code.
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

// Stopped after three minutes should it hang (a window run under a sanitizer is slow).
inline RunResult RunGame(const std::vector<std::string>& args) {
    namespace fs = std::filesystem;
    const fs::path outputFile = fs::temp_directory_path() / ("parkour_output_" + std::to_string(getpid()));
    std::vector<std::string> command = {"timeout", "180", PARKOUR_EXECUTABLE};
    command.insert(command.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of command, which must not change until the spawn is
    // done.
    for (std::string& arg : command)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open: descriptor 2 copies whatever 1 is at that moment.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    RunResult result;
    pid_t pid = 0;
    if (posix_spawnp(&pid, "timeout", &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(outputFile);
    result.output.assign(std::istreambuf_iterator<char>(in), {});
    fs::remove(outputFile);
    return result;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::map<std::string, PrefValue> SavedState(const std::filesystem::path& dataFolder) {
    std::map<std::string, PrefValue> values;
    auto store = PrefsDatabase::Open(dataFolder / "prefs.sqlite");
    if (store)
        store->ReadAll([&](std::string key, PrefValue value) { values.emplace(std::move(key), value); });
    return values;
}

}  // namespace engine::testing
