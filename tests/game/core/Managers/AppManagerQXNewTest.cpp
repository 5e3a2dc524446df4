/*
 * Boots the game's managers through BootFixture and follows the start-up from the first frame to
 * the HUD, then a world change, the checkpoint screen with its rating flow, a missing world list
 * and the event sent for a rating. The tests step until the app reports IsInitialized and then act
 * on the managers; the missing-list test steps a fixed time, as that flag stays false there.
 * Results are read from open screens, captured log lines, stored preferences and the local
 * analytics file.
 */
#include "game/core/Managers/AppManagerQXNew.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/LocalAnalytics.h"
#include "game/screens/CheckPointGUIQXNew.h"
#include "modules/zem/GUI/RateGUI.h"
#include "modules/zem/Prefs/PlayerDatas.h"
#include "tests/game/core/Managers/BootFixture.h"

namespace startup::testing {
namespace {

class AppManagerTest : public BootFixture {
protected:
    // The lines of the start-up and the world load, in order.
    static std::vector<std::string> StartUpLines(const engine::LogCapture& log) {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : log.Entries()) {
            // The result keeps the order of the log, not of this list. "Start play" is among the
            // prefixes though the fresh-install test does not expect it, so such a line would
            // break the comparison.
            for (const char* start :
                 {"LOD Bias: ", "LoadedData", "Load World: ", "loaded world", "Start play"}) {
                if (entry.text.starts_with(start)) lines.push_back(entry.text);
            }
        }
        return lines;
    }
};

TEST_F(AppManagerTest, AFreshInstallLoadsTheFirstWorldUnderTheLoadingScreenAndEndsInTheHud) {
    engine::LogCapture log;
    std::vector<std::string> seen;
    Boot(true);
    AppManagerQXNew& app = *AppManagerQXNew::Ins();
    auto note = [&](const std::string& what) {
        seen.push_back(what + (Player().IsActivated ? " active" : " inactive") +
                       (IsOpen("LoadingGUI") ? ", loading screen" : ""));
    };
    // Subscribed after Boot, which sets gameplay, and before the first Step, so the first load
    // cannot start unheard. Each note records the player and the loading screen as they are at the
    // moment of the event.
    WorldLoaderQXNew::OnLoadWorldStart().Subscribe(*gameplay, [&] { note("load start"); });
    WorldLoaderQXNew::OnLoadedNewWorld().Subscribe(*gameplay, [&] { note("loaded"); });
    int worldScreenFrames = 0;
    Step();
    EXPECT_EQ(engine::Prefs::GetInt("is_game_started"), 1) << "written before anything reads it";
    EXPECT_FLOAT_EQ(engine::RenderSettings::LodBias(), 2);
    while (!app.IsInitialized && Now() < 30) {
        Step();
        if (IsOpen("LoadWorldGUIQXNew")) ++worldScreenFrames;
        // The two load events fill the first two places, and the bound of 3 then lets the HUD add
        // a single entry instead of one for each frame it stays open.
        if (IsOpen("PlayGUIQXNew") && seen.size() < 3) note("hud");
    }

    ASSERT_TRUE(app.IsInitialized);
    EXPECT_EQ(StartUpLines(log),
              (std::vector<std::string>{"LOD Bias: 2", "LoadedData", "Load World: city", "loaded world"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"load start inactive, loading screen",
                                              "loaded inactive, loading screen", "hud active"}));
    EXPECT_EQ(worldScreenFrames, 0) << "the start-up screen covers the first load";
    EXPECT_FALSE(IsOpen("LoadingGUI"));
    EXPECT_TRUE(IsOpen("PlayGUIQXNew"));
    EXPECT_TRUE(IsOpen("CurrencyGUIQXNew"));
    EXPECT_FLOAT_EQ(PlayerX(), CityStartX);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // A later load shows the world screen.
    gameplay->Go(Room("Datas/Rooms/Factory1"));
    // Go must have the load under way when it returns; otherwise this loop ends before its first
    // Step and the frame count stays at the 0 checked above.
    while (WorldLoaderQXNew::Ins()->IsLoading() && Now() < 60) {
        Step();
        if (IsOpen("LoadWorldGUIQXNew")) ++worldScreenFrames;
    }
    EXPECT_GT(worldScreenFrames, 100);
    EXPECT_FLOAT_EQ(PlayerX(), FactoryStartX);
}

struct CheckPointCase {
    const char* name;
    bool useRate;
    std::vector<int> rateCounts;  // the rate flow's count after checkpoints 1, 2 and 3
};

class ReachCheckPointTest : public AppManagerTest, public ::testing::WithParamInterface<CheckPointCase> {};

TEST_P(ReachCheckPointTest, OpensTheCheckPointScreenThroughTheRateFlowFromTheThirdWhenRatingIsOn) {
    Boot(true);
    StepUntil([] { return AppManagerQXNew::Ins()->IsInitialized; });
    AppRemoteDatasQXNew::Ins()->UseRate = GetParam().useRate;  // LevelShowRate stays 3
    for (int checkpoint = 1; checkpoint <= 3; ++checkpoint) {
        AppManagerQXNew::Ins()->ReachCheckPoint();
        EXPECT_EQ(DataManagerQXNew::Ins()->CheckPointCount(), checkpoint);
        // Checkpoints count from 1 and the vector from 0: {0, 0, 1} means that checkpoint 3 is the
        // first to raise the rate count.
        EXPECT_EQ(ZemExtension::PlayerDatas::RateCount(), GetParam().rateCounts[checkpoint - 1])
            << checkpoint;
        EXPECT_TRUE(IsOpen("CheckPointGUIQXNew"))
            << checkpoint << ": the rate flow always ends in the screen";
        // Closed so that IsOpen at the next checkpoint sees a new opening and not the screen left
        // over from this one.
        ZemExtension::GUIController::Ins()->Close<CheckPointGUIQXNew>();
        StepSeconds(1);
    }
}

INSTANTIATE_TEST_SUITE_P(StartUp, ReachCheckPointTest,
                         ::testing::Values(CheckPointCase{"rating_on", true, {0, 0, 1}},
                                           CheckPointCase{"rating_off", false, {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppManagerTest, WithoutAWorldListTheStartUpLoadsNothingAndSaysSo) {
    // The fixture's constructor has already written this file, so it has to go before Boot starts
    // the load.
    std::filesystem::remove(dataFolder / "Resources/Datas/_List/Worlds.json");
    engine::LogCapture log;
    Boot(true);
    StepSeconds(20);
    EXPECT_TRUE(DataManagerQXNew::Ins()->IsLoaded);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no world list"));
    EXPECT_FALSE(log.Contains("Load World: "));
    EXPECT_FALSE(WorldLoaderQXNew::Ins()->IsInitialized);
    EXPECT_FALSE(AppManagerQXNew::Ins()->IsInitialized) << "the loading screen waits for a world";
}

TEST_F(AppManagerTest, ARatingIsSentWithItsStars) {
    Boot(true);
    StepUntil([] { return AppManagerQXNew::Ins()->IsInitialized; });
    // Raising the event stands in for a tap on the rating screen. The 4 is sent as text, which is
    // why the expected star value is in quotes.
    ZemExtension::RateGUI::OnRate().Raise(4);
    Step(2);
    std::vector<std::string> sent;
    for (const auto& line : ReadJsonLines(engine::LocalAnalytics::FileName)) {
        if (line.value("event", "") == "rate_app") sent.push_back(line["parameters"].dump());
    }
    EXPECT_EQ(sent, std::vector<std::string>{R"({"star":"4"})"});
}

}  // namespace
}  // namespace startup::testing
