/*
 * Runs the game as a child process and judges it by exit code, printed text and the files it
 * leaves. Every path the tests hand over lies under one scratch folder, made afresh for each test
 * and removed after it. One test compares two identical runs, one walks a table of rejected
 * command lines, and one makes the final screenshot impossible to write.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Prefs.h"
#include "modules/zem/Prefs/PlayerDatas.h"
#include "tests/app/GameRun.h"
#include "tests/support/VirtualDisplay.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::RunGame;
using testing::RunResult;
using testing::SavedState;

class MainTest : public ::testing::Test {
protected:
    MainTest() : root(fs::temp_directory_path() / ("parkour_main_" + std::to_string(getpid()))) {
        // Clears what an earlier process with the same id may have left, so no run starts from old
        // data.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~MainTest() override {
        // A test may have opened a preferences file under root, so the store is switched away from
        // it before the folder is deleted.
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
        // Moving the folder lets the second run use the very same command line, path included, and
        // still start with no saved data.
        fs::rename(root / "run", root / folder);
    }
    const std::string log = ReadText(root / "first" / "log.txt");
    // Three seconds at 60 frames a second make 180.
    EXPECT_NE(log.find("Headless run: 180 frames"), std::string::npos) << log;
    EXPECT_EQ(ReadText(root / "second" / "log.txt"), log);
    const auto state = SavedState(root / "first");
    EXPECT_FALSE(state.empty());
    EXPECT_EQ(SavedState(root / "second"), state);

    // PlayerDatas is read in this process, so Prefs must first be pointed at the file the child
    // wrote.
    ASSERT_TRUE(Prefs::OpenFile(root / "first" / "prefs.sqlite"));
    // 23:59:58 at +02:00 is 21:59:58 UTC. Three seconds after that start it is already 5 March by
    // local time, yet the login day count is expected to be 1.
    EXPECT_EQ(ZemExtension::PlayerDatas::LastTimeLogin().ToUniversalTime(), DateTime(2026, 3, 4, 21, 59, 58))
        << "the start, two hours ahead of UTC";
    EXPECT_EQ(ZemExtension::PlayerDatas::DayLogin(), 1);
}

TEST_F(MainTest, BadCommandLinesSayWhyAndExitNonZero) {
    // A regular file can be neither a folder nor the parent of one, which the two data folder
    // cases rely on.
    std::ofstream(root / "plain.txt") << "not a folder";
    const std::string plainFile = (root / "plain.txt").string();
    const std::string data = (root / "data").string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    // Code 2 goes with arguments refused for their form or range, code 1 with well-formed ones
    // whose folder, script or scene cannot be used. The message needs only to appear somewhere in
    // the output.
    const Case cases[] = {
        {{"--seconds", "nan"}, 2, "--seconds takes seconds from 0 to 86400, not 'nan'"},
        {{"--seconds", "inf"}, 2, "--seconds takes seconds from 0 to 86400, not 'inf'"},
        {{"--seconds", "1e300"}, 2, "--seconds takes seconds from 0 to 86400, not '1e300'"},
        {{"--seconds", "-1"}, 2, "--seconds takes seconds from 0 to 86400, not '-1'"},
        {{"--frame-time", "nan"}, 2, "--frame-time takes seconds from 0.001 to 1, not 'nan'"},
        {{"--frame-time", "inf"}, 2, "--frame-time takes seconds from 0.001 to 1, not 'inf'"},
        {{"--frame-time", "1e300"}, 2, "--frame-time takes seconds from 0.001 to 1, not '1e300'"},
        {{"--frame-time", "0"}, 2, "--frame-time takes seconds from 0.001 to 1, not '0'"},
        {{"--frames", "-1"}, 2, "--frames takes a whole number >= 0, not '-1'"},
        {{"--frames"}, 2, "--frames needs a value"},
        {{"--speed", "2"}, 2, "unknown argument '--speed'"},
        {{"--date", "2026-02-30T12:00:00"}, 2, "--date takes a date and time YYYY-MM-DDTHH:MM:SS"},
        {{"--utc-offset", "+15:00"}, 2, "--utc-offset takes +HH:MM or -HH:MM from -12:00 to +14:00"},
        {{"--size", "0x720"}, 2, "--size takes WIDTHxHEIGHT in pixels, not '0x720'"},
        {{"--screenshot", "shot.png"}, 2, "--screenshot needs --frames"},
        {{"--data", plainFile}, 1, "The data folder " + plainFile + " cannot be used"},
        {{"--data", plainFile + "/data"}, 1, "The data folder " + plainFile + "/data cannot be used"},
        {{"--data", data, "--input", root.string()}, 1, "Cannot read the input script " + root.string()},
        {{"--data", data, "--input", data + "/none.txt"},
         1,
         "Cannot read the input script " + data + "/none.txt"},
        {{"--data", data, "--scene", "Nowhere"}, 1, "Scene 'Nowhere' couldn't be loaded"},
    };
    for (const Case& c : cases) {
        // The case's own arguments come last, so a lone "--frames" really has nothing after it to
        // take as its value.
        std::vector<std::string> args = {"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        RunResult run = RunGame(args);
        const std::string line = ::testing::PrintToString(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << line << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << line << "\n" << run.output;
    }
}

TEST_F(MainTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    // This run is not headless, so the display must be up before RunGame, which passes this
    // process's environment on to the child. The same route carries the sanitizer option set
    // below.
    testing::VirtualDisplay display;
    // As in this suite's own sanitizer options: the GL driver keeps allocations to the end.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    std::ofstream(root / "plain.txt") << "not a folder";
    // The parent of this path is a regular file, so creating the picture fails whatever the user's
    // permissions are.
    const std::string shot = (root / "plain.txt" / "shot.png").string();
    RunResult run = RunGame({"--frames", "2", "--screenshot", shot, "--data", (root / "data").string()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("Can't write the screenshot " + shot), std::string::npos) << run.output;
}

}  // namespace
}  // namespace engine
