/*
 * Drives world changes through gameplay->Go and LoadWorld, then checks the order of events, the
 * player's position and activation, and the log. Each test starts from BootInWorld, which leaves
 * the player in the world "city", and uses StepLoads to run frames until the loader is idle. The
 * cases are a good load, a scene that fails, a world without a room manager, and a request made
 * while another load runs.
 */
#include "game/core/Managers/WorldLoaderQXNew.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "tests/game/core/Managers/BootFixture.h"

namespace startup::testing {
namespace {

class WorldLoaderTest : public BootFixture {
protected:
    // What the loader's events and the load's finish saw, in order.
    void Record() {
        WorldLoaderQXNew::OnLoadWorldStart().Subscribe(*gameplay, [this] { Note("start"); });
        WorldLoaderQXNew::OnLoadedNewWorld().Subscribe(*gameplay, [this] { Note("loaded"); });
        WorldLoaderQXNew::OnLoadWorldComplete().Subscribe(
            *gameplay,
            [this](const std::shared_ptr<WorldDataQXNew>& world) { Note("complete " + world->ID); });
    }
    void Note(const std::string& what) {
        // The position is cut to a whole number, so one string holds both the event and where the
        // player stood when it fired, as in "start at 10" at the city's start.
        seen.push_back(what + " at " + std::to_string(static_cast<int>(PlayerX())));
    }
    // Steps until no load runs, noting every frame the world-loading screen was open.
    void StepLoads() {
        // The limit of 60 on the clock ends the loop when a load never finishes, so a stuck load
        // gives failed expectations and not a hung test.
        while (WorldLoaderQXNew::Ins()->IsLoading() && Now() < 60) {
            Step();
            if (IsOpen("LoadWorldGUIQXNew")) ++screenFrames;
        }
    }
    std::vector<std::string> seen;
    // Counts frames, not seconds: at 60 frames a second, a screen open for two seconds adds about
    // 120.
    int screenFrames = 0;
};

TEST_F(WorldLoaderTest, GoMovesAtOnceInTheLoadedWorldAndLoadsAnotherWorldBehindTheLoadingScreen) {
    BootInWorld();
    ASSERT_EQ(WorldLoaderQXNew::Ins()->currentWorld->ID, "city");
    EXPECT_FLOAT_EQ(PlayerX(), CityStartX) << "the first room, the only one reached";
    EXPECT_TRUE(Player().IsActivated);
    // Called after the boot, so the exact list compared below holds just the events of later
    // loads.
    Record();
    gameplay->skyboxMaterial = std::make_shared<engine::Material>();
    engine::LogCapture log;

    // City2 lies in the current world, so no load begins. The player goes from 10 to 20, which is
    // why the events of the factory load below all read "at 20".
    gameplay->Go(Room("Datas/Rooms/City2"));
    EXPECT_FLOAT_EQ(PlayerX(), CityStartX + 10) << "same world: at once";
    EXPECT_FALSE(WorldLoaderQXNew::Ins()->IsLoading());

    gameplay->Go(Room("Datas/Rooms/Factory2"));
    EXPECT_FALSE(Player().IsActivated) << "out of play while the worlds change";
    StepLoads();
    EXPECT_EQ(WorldLoaderQXNew::Ins()->currentWorld->ID, "factory");
    EXPECT_FLOAT_EQ(PlayerX(), FactoryStartX + 10) << "the room asked for, after the world's current room";
    EXPECT_TRUE(Player().IsActivated);
    EXPECT_EQ(seen, (std::vector<std::string>{"start at 20", "loaded at 20", "complete factory at 20"}))
        << "listeners run before the player is placed";
    // Shown from before the first wait to after the second: the two seconds of the load.
    EXPECT_NEAR(screenFrames, 120, 3);
    EXPECT_FALSE(IsOpen("LoadWorldGUIQXNew"));
    EXPECT_EQ(engine::RenderSettings::Skybox(), gameplay->skyboxMaterial);
    EXPECT_TRUE(log.Contains("Load World: factory"));
    EXPECT_TRUE(log.Contains("loaded world"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(WorldLoaderTest, AWorldWhoseSceneFailsToLoadLeavesPlayInThePreviousWorld) {
    BootInWorld();
    Record();
    engine::LogCapture log;
    gameplay->Go(Room("Datas/Rooms/Lost1"));
    StepLoads();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "world lost"));
    EXPECT_FALSE(log.Contains("loaded world"));
    // The current world changes only once a scene has loaded, so it still agrees with the active
    // scene checked next.
    EXPECT_EQ(WorldLoaderQXNew::Ins()->currentWorld->ID, "city");
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "City");
    // The start event has already gone out when the scene fails. A listener that reacts to it
    // can't count on a matching loaded or complete event.
    EXPECT_EQ(seen, std::vector<std::string>{"start at 10"}) << "no loaded events";
    EXPECT_FLOAT_EQ(PlayerX(), CityStartX) << "the finish that would place the player is not called";
    EXPECT_TRUE(Player().IsActivated);
    EXPECT_FALSE(IsOpen("LoadWorldGUIQXNew"));
}

TEST_F(WorldLoaderTest, AWorldWithoutRoomManagerIsAnErrorAndThePlayerIsNotPlaced) {
    BootInWorld();
    engine::LogCapture log;
    gameplay->Go(Room("Datas/Rooms/Bare1"));
    StepLoads();

    // Unlike a failed scene, this world change stands: the current world is "bare" and the load is
    // logged as done. Only the placing is left out, and the player is still put back in play.
    EXPECT_EQ(WorldLoaderQXNew::Ins()->currentWorld->ID, "bare");
    EXPECT_FALSE(gameplay->RoomManager) << "the previous world's manager went with its scene";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no room manager"));
    EXPECT_FLOAT_EQ(PlayerX(), CityStartX) << "left where it was";
    EXPECT_TRUE(Player().IsActivated);
    EXPECT_TRUE(log.Contains("loaded world"));
}

TEST_F(WorldLoaderTest, ALoadAskedForDuringALoadStartsWhenItEnds) {
    BootInWorld();
    engine::LogCapture log;
    std::vector<std::string> finished;
    WorldLoaderQXNew::Ins()->LoadWorld(World("Datas/Worlds/Factory"), [&] { finished.push_back("factory"); });
    WorldLoaderQXNew::Ins()->LoadWorld(World("Datas/Worlds/City"), [&] { finished.push_back("city"); });
    // StepLoads stops at the first frame that ends with no load running, so the waiting load has
    // to begin without an idle frame in between.
    StepLoads();

    std::vector<std::string> lines;
    // Keeps just the start and end lines of the loads. Overlapping loads would put two "Load
    // World" lines in a row.
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.text.starts_with("Load World") || entry.text == "loaded world") lines.push_back(entry.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Load World: factory", "loaded world", "Load World: city",
                                               "loaded world"}));
    EXPECT_EQ(finished, (std::vector<std::string>{"factory", "city"}));
    EXPECT_EQ(WorldLoaderQXNew::Ins()->currentWorld->ID, "city");
    EXPECT_FLOAT_EQ(PlayerX(), CityStartX);
}

}  // namespace
}  // namespace startup::testing
