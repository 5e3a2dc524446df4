#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Prefs.h"
#include "engine/data/PrefsDatabase.h"
#include "modules/zem/Prefs/PlayerDatas.h"

extern char** environ;

namespace engine {
namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

// Runs the game's executable, stopped after a minute should it hang.
RunResult RunGame(const std::vector<std::string>& args) {
    const fs::path outputFile = fs::temp_directory_path() / ("parkour_output_" + std::to_string(getpid()));
    std::vector<std::string> command = {"timeout", "60", PARKOUR_EXECUTABLE};
    command.insert(command.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : command)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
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

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::map<std::string, PrefValue> SavedState(const fs::path& dataFolder) {
    std::map<std::string, PrefValue> values;
    auto store = PrefsDatabase::Open(dataFolder / "prefs.sqlite");
    if (store)
        store->ReadAll([&](std::string key, PrefValue value) { values.emplace(std::move(key), value); });
    return values;
}

class MainTest : public ::testing::Test {
protected:
    MainTest() : root(fs::temp_directory_path() / ("parkour_main_" + std::to_string(getpid()))) {
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~MainTest() override {
        Prefs::UseInMemoryStore();
        fs::remove_all(root);
    }

    fs::path root;
};

TEST_F(MainTest, HeadlessRunsOnOneDateWriteTheSameStateAndLog) {
    // One command line twice; each run's data folder is moved aside after it.
    const std::vector<std::string> dated = {"--headless",           "--seconds",    "3",      "--date",
                                            "2026-03-04T23:59:58",  "--utc-offset", "+02:00", "--data",
                                            (root / "run").string()};
    for (const char* folder : {"first", "second"}) {
        RunResult run = RunGame(dated);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        fs::rename(root / "run", root / folder);
    }
    const std::string log = ReadText(root / "first" / "log.txt");
    EXPECT_NE(log.find("Headless run: 180 frames"), std::string::npos) << log;
    EXPECT_EQ(ReadText(root / "second" / "log.txt"), log);
    const auto state = SavedState(root / "first");
    EXPECT_FALSE(state.empty());
    EXPECT_EQ(SavedState(root / "second"), state);

    ASSERT_TRUE(Prefs::OpenFile(root / "first" / "prefs.sqlite"));
    EXPECT_EQ(ZemExtension::PlayerDatas::LastTimeLogin().ToUniversalTime(), DateTime(2026, 3, 4, 21, 59, 58))
        << "the start, two hours ahead of UTC";
    EXPECT_EQ(ZemExtension::PlayerDatas::DayLogin(), 1);
}

}  // namespace
}  // namespace engine
