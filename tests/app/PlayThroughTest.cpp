/*
 * Plays the bundled run twice with the same command line and checks both that it got where it
 * should and that it repeats exactly. The first run's log, saved state and analytics are examined
 * in detail. The second is then only compared with the first, so a failure there alone points to
 * something that varies between runs.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/GameRun.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::RunGame;
using testing::RunResult;
using testing::SavedState;

// The bundled play of World 1: from the start over the block and up the ladder to the second
// room's checkpoint, then a click on the checkpoint screen's button. 1/60 s frames, one date.
class PlayThroughTest : public ::testing::Test {
protected:
    PlayThroughTest() : root(fs::temp_directory_path() / ("parkour_play_" + std::to_string(getpid()))) {
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~PlayThroughTest() override { fs::remove_all(root); }

    // The run's data folder, moved aside to root / name.
    fs::path Play(const std::string& name) {
        const fs::path data = root / "data";
        RunResult run = RunGame({"--headless", "--date", "2026-03-04T10:00:00", "--data", data.string()});
        // An ASSERT cannot be used in a function that returns a value, so a failed run carries on
        // to the rename, which throws if the data folder was never made.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        fs::rename(data, root / name);
        return root / name;
    }

    static std::vector<std::string> Lines(const std::string& text, const std::string& prefix) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            // Searching backwards from position 0 can match only at the start of the line, so a
            // prefix found further along does not count.
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        }
        return lines;
    }

    fs::path root;
};

TEST_F(PlayThroughTest, WorldOneToTheSecondCheckpointTwiceAlike) {
    const fs::path first = Play("first");
    const std::string log = ReadText(first / "log.txt");
    EXPECT_EQ(Lines(log, "error: "), std::vector<std::string>{}) << log;

    // Start-up in its order: the lists, the world, the player placed, the load finished.
    size_t at = 0;
    for (const char* line :
         {"info: LoadedData", "info: Load World: world_1", "info: Set position", "info: loaded world"}) {
        // Each search starts at the newline that opened the previous match, so a later line cannot
        // be found before an earlier one. Neighbouring lines share a newline, which is why the
        // search does not skip past the whole match.
        at = log.find(std::string("\n") + line + "\n", at);
        ASSERT_NE(at, std::string::npos) << line << " missing or out of order in\n" << log;
    }

    const auto state = SavedState(first);
    // A missing key makes at() throw, which fails the test too.
    EXPECT_EQ(state.at("FEATURE_UNLOCKED_world_1_room_2"), PrefValue(1)) << "the second room reached";
    EXPECT_EQ(state.at("check_point_count"), PrefValue(1)) << "one checkpoint screen opened";

    const std::vector<std::string> summary = Lines(log, "info: Rooms reached: ");
    // Asserted, because the checks below index the first line.
    ASSERT_EQ(summary.size(), 1u) << log;
    EXPECT_NE(summary[0].find("Rooms reached: world_1_room_1, world_1_room_2; checkpoints: 1;"),
              std::string::npos)
        << summary[0];
    EXPECT_NE(summary[0].find("; time scale: 1;"), std::string::npos)
        << "the click closed the checkpoint screen, which pauses the game while open";

    const std::string analytics = ReadText(first / "analytics.jsonl");
    for (const char* event : {R"("event":"player_login")", R"("event":"ad_impression_by_level")"})
        EXPECT_NE(analytics.find(event), std::string::npos) << event << " missing from\n" << analytics;

    const fs::path second = Play("second");
    EXPECT_EQ(SavedState(second), state);
    // Only the summary lines are compared here, not the whole logs, while the analytics files must
    // match byte for byte.
    EXPECT_EQ(Lines(ReadText(second / "log.txt"), "info: Rooms reached: "),
              Lines(log, "info: Rooms reached: "))
        << "the same rooms, checkpoints and position";
    EXPECT_EQ(ReadText(second / "analytics.jsonl"), analytics);
}

}  // namespace
}  // namespace engine
