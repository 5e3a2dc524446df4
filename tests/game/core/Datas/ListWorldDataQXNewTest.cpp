/*
 * Tests how worlds and their rooms are unlocked, found and reset, and how they load from files.
 * The first fixture builds two worlds of three rooms in code and records each raised unlock ID, so
 * a test can compare the flags, the saved keys and the order of events after one call. Reaching a
 * room is the step that drives progress: it may unlock the room's world and first room, and
 * CheckUnlockRoom later fills the gaps left behind. The second fixture loads the same types
 * through the resource cache and checks links, load errors and release. Both start from an emptied
 * in-memory Prefs store, because progress lives there and would otherwise leak between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "game/core/Datas/ListWorldDataQXNew.h"
#include "game/core/GameCoreTypes.h"

namespace {

using ZemExtension::LockedFeatureData;

// Two worlds of three rooms ("w1r1".."w2r3"), built in code; nothing saved.
class ListWorldDataQXNewTest : public ::testing::Test {
protected:
    // The memory store is chosen before DeleteAll, so the clearing applies to it and not to the
    // store used before.
    ListWorldDataQXNewTest() {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        for (const char* worldID : {"w1", "w2"}) {
            auto world = std::make_shared<WorldDataQXNew>();
            world->ID = worldID;
            for (int i = 1; i <= 3; ++i) {
                auto room = std::make_shared<RoomDataQXNew>();
                room->ID = world->ID + "r" + std::to_string(i);
                room->World = world;
                world->Datas.push_back(room);
            }
            worlds.Datas.push_back(world);
        }
        token = LockedFeatureData::OnUnlocked().Subscribe(
            [this](const std::string& id) { events.push_back(id); });
    }
    // Each room holds its world by shared_ptr and the world holds its rooms the same way, so
    // neither count would reach zero without the reset. The handler captures this fixture and has
    // to be gone before events is destroyed.
    ~ListWorldDataQXNewTest() override {
        LockedFeatureData::OnUnlocked().Unsubscribe(token);
        for (const auto& world : worlds.Datas) {
            for (const auto& room : world->Datas)
                room->World.reset();  // let the pairs go
        }
    }

    // Both helpers take zero-based positions, while the IDs count from one: Room(1, 2) is "w2r3".
    // Neither checks its range.
    WorldDataQXNew& World(int index) { return *worlds.Datas[index]; }
    RoomDataQXNew& Room(int world, int room) { return *worlds.Datas[world]->Datas[room]; }

    // Reached rooms as "100|000", world by world.
    std::string Progress() {
        std::string text;
        for (const auto& world : worlds.Datas) {
            if (!text.empty()) text += '|';
            for (const auto& room : world->Datas)
                text += room->IsUnlocked() ? '1' : '0';
        }
        return text;
    }
    // Takes the format that Progress returns, with one character for each room. It writes room
    // flags only: SetIsUnlocked, unlike Reach, neither raises an event nor unlocks the world.
    void SaveProgress(const std::string& text) {
        size_t at = 0;
        for (const auto& world : worlds.Datas) {
            for (const auto& room : world->Datas)
                room->SetIsUnlocked(text[at++] == '1');
            // In "101|000" the first world uses positions 0 to 2, so this skips position 3 and the
            // second world starts at 4. After the last world it steps past the end, where nothing
            // is read.
            ++at;  // the separator
        }
    }

    ListWorldDataQXNew worlds;
    std::vector<std::string> events;  // IDs raised by OnUnlocked
    engine::EventToken token;
};

TEST_F(ListWorldDataQXNewTest, FreshInstallResumesInTheFirstRoomWithOrWithoutAuthoredDefaults) {
    // The second pass needs no DeleteAll: the queries save nothing, so taking back the two
    // defaults is enough to leave nothing unlocked.
    for (bool authoredUnlocked : {true, false}) {
        SCOPED_TRACE(authoredUnlocked ? "first world and room unlocked by default" : "nothing unlocked");
        World(0).DefaultUnlock = authoredUnlocked;
        Room(0, 0).DefaultUnlocked = authoredUnlocked;
        EXPECT_EQ(worlds.GetLastUnlockedWorld().get(), &World(0));
        EXPECT_EQ(worlds.GetLastUnlockedRoom().get(), &Room(0, 0));
        EXPECT_EQ(worlds.GetLastUnlockedStageIndex(), 0);
        EXPECT_EQ(worlds.PlayingWorld().get(), &World(0));
        EXPECT_EQ(worlds.FirstLand().get(), &Room(0, 0));
        EXPECT_EQ(Progress(), authoredUnlocked ? "100|000" : "000|000");
        EXPECT_FALSE(engine::Prefs::HasKey("world_unlocked_w1")) << "queries save nothing";
    }
}

TEST_F(ListWorldDataQXNewTest, ReachingARoomOfALockedWorldUnlocksTheWorldAndItsFirstRoomThenGapsClose) {
    World(0).DefaultUnlock = true;
    Room(0, 0).DefaultUnlocked = true;

    // The second world is still locked here, so its flag and its first room are saved before the
    // room itself, which gives the event order w2r1, w2r3. The middle room is not touched and
    // stays a gap.
    Room(1, 2).Reach();
    EXPECT_EQ(engine::Prefs::GetInt("world_unlocked_w2"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("FEATURE_UNLOCKED_w2r1"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("FEATURE_UNLOCKED_w2r3"), 1);
    EXPECT_EQ(Progress(), "100|101");
    EXPECT_EQ(events, (std::vector<std::string>{"w2r1", "w2r3"}));
    EXPECT_EQ(worlds.GetLastUnlockedWorld().get(), &World(1));
    EXPECT_EQ(worlds.GetLastUnlockedRoom().get(), &Room(1, 2));
    EXPECT_EQ(worlds.GetLastUnlockedStageIndex(), 2);
    EXPECT_EQ(worlds.PlayingWorld().get(), &World(1));

    events.clear();
    // Going back from w2r3, the walk reaches w2r2, passes w2r1, which is already reached, then
    // reaches w1r3 and w1r2 and passes w1r1, which is unlocked by default. Changing the direction
    // would change the order of events.
    worlds.CheckUnlockRoom();
    EXPECT_EQ(Progress(), "111|111");
    EXPECT_EQ(events, (std::vector<std::string>{"w2r2", "w1r3", "w1r2"})) << "walked from the last room back";
    EXPECT_FALSE(engine::Prefs::HasKey("world_unlocked_w1")) << "unlocked by default, so not saved again";
}

TEST_F(ListWorldDataQXNewTest, CheckUnlockRoomReachesEveryLockedRoomBeforeAReachedOne) {
    // Saved and closed use the format of Progress. The last field is the expected flag of the
    // second world, which the saved text does not set.
    struct Case {
        const char* saved;
        const char* closed;
        bool secondWorldUnlocked;
    };
    const Case cases[] = {
        {"000|000", "000|000", false},  // nothing reached: nothing to close
        {"110|000", "110|000", false},  // no gap
        {"101|000", "111|000", false},  // a gap inside a world
        {"000|001", "111|111", true},   // the walk carries on into earlier worlds
        {"000|010", "111|110", true},   // rooms after the last reached one stay locked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // SaveProgress rewrites the room flags but not the world flags, so a "world_unlocked_w2"
        // saved by one case would stay for the next without this.
        engine::Prefs::DeleteAll();
        SaveProgress(c.saved);
        worlds.CheckUnlockRoom();
        EXPECT_EQ(Progress(), c.closed);
        // For "000|010" the flag comes from the walk: w2r2 is only marked as reached, and it is
        // reaching the locked w2r1 that unlocks the world.
        EXPECT_EQ(World(1).IsUnlocked(), c.secondWorldUnlocked);
    }
}

TEST_F(ListWorldDataQXNewTest, QueriesFallBackToTheFirstWorldAndRoom) {
    // The later world wins although the earlier one has a reached room, w1r2. With no reached room
    // of its own, it answers with its first room and index 0.
    World(1).SetIsUnlocked(true);  // its rooms all locked
    Room(0, 1).SetIsUnlocked(true);
    EXPECT_EQ(worlds.GetLastUnlockedWorld().get(), &World(1)) << "the world's flag alone decides";
    EXPECT_EQ(worlds.GetLastUnlockedRoom().get(), &Room(1, 0));
    EXPECT_EQ(worlds.GetLastUnlockedStageIndex(), 0);
    EXPECT_EQ(World(0).GetLastUnlockedRoomIndex(), 1);

    struct StageCase {
        int index;
        int room;
    };
    // An index outside 0 to 2 gives the first room and is not clamped to the nearest one: 3 leads
    // to room 0, not to room 2.
    for (StageCase c : {StageCase{-1, 0}, StageCase{0, 0}, StageCase{2, 2}, StageCase{3, 0}}) {
        EXPECT_EQ(World(0).GetStage(c.index).get(), &Room(0, c.room)) << "stage " << c.index;
    }

    struct FindCase {
        const char* roomID;
        int world;
    };
    // Room IDs are matched with their case, so "W2R3" is unknown, and an unknown ID gives the
    // first world instead of null.
    for (FindCase c : {FindCase{"w2r3", 1}, FindCase{"w1r2", 0}, FindCase{"W2R3", 0}, FindCase{"", 0}}) {
        EXPECT_EQ(worlds.FindWorld(c.roomID).get(), &World(c.world)) << "room \"" << c.roomID << '"';
    }
}

TEST_F(ListWorldDataQXNewTest, ReachingAReachedRoomWritesAndRaisesNothing) {
    // A room unlocked by default already counts as reached, so Reach returns without its usual
    // work on the world: the world stays locked and w2r1 is not saved.
    Room(1, 1).DefaultUnlocked = true;  // of a world still locked
    Room(1, 1).Reach();
    Room(0, 0).SetIsUnlocked(true);
    Room(0, 0).Reach();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(engine::Prefs::HasKey("world_unlocked_w2"));
    EXPECT_FALSE(engine::Prefs::HasKey("world_unlocked_w1"));
    EXPECT_FALSE(engine::Prefs::HasKey("FEATURE_UNLOCKED_w2r1"));
}

TEST_F(ListWorldDataQXNewTest, ResetDataSetsTheWorldsProgressBackButKeepsItUnlockedAndItsItems) {
    auto key = std::make_shared<ItemDataQXNew>();
    key->ID = "key";
    // The item has to be countable, since the test follows its amount: 3 set, one consumed by the
    // gate, 2 left.
    key->InfinityQuantity = false;
    auto creator = std::make_shared<StateDataQXNew>();
    creator->ID = "w2_chest";
    auto door = std::make_shared<InteractDataQXNew>();
    door->ID = "w2_door";
    auto gate = std::make_shared<ObstacleDataQXNew>();
    gate->ID = "w2_gate";
    gate->Datas = {key};
    WorldDataQXNew& world = World(1);
    world.Items = {key};
    world.ItemCreators = {creator};
    world.SaveDatas = {door};
    world.Obstacles = {gate};

    // Moves every room of the world away from its default: w2r1 and w2r3 get reached, and a saved
    // false overrides the true default of w2r2. Progress is "000|101" before the reset and its
    // mirror image after it.
    Room(1, 1).DefaultUnlocked = true;
    Room(1, 2).Reach();
    Room(1, 1).SetIsUnlocked(false);
    creator->Own("");
    door->SetIsInteracted(true);
    key->SetQuantity(3);
    gate->Consume(*key);
    ASSERT_TRUE(gate->IsConsumed("key"));

    world.ResetData();
    EXPECT_EQ(Progress(), "000|010") << "every room back to its own default";
    EXPECT_FALSE(creator->IsOwned());
    EXPECT_FALSE(creator->IsUnlocked());
    // The fallback of -1 tells a saved 0 from a missing key: the reset writes the flag back and
    // does not delete it.
    EXPECT_EQ(engine::Prefs::GetInt("is_interacted_w2_door", -1), 0);
    EXPECT_FALSE(gate->IsConsumed("key"));
    // The gate forgets that it took the key, but the key is not given back, so the amount stays at
    // 2 and does not return to 3.
    EXPECT_EQ(key->Quantity(), 2);
    EXPECT_TRUE(world.IsUnlocked());
}

TEST_F(ListWorldDataQXNewTest, EmptyListsGiveNoRoomInsteadOfReadingPastThem) {
    auto bare = std::make_shared<WorldDataQXNew>();
    bare->ID = "bare";
    EXPECT_EQ(bare->GetStage(0), nullptr);
    EXPECT_EQ(bare->GetLastUnlockedRoom(), nullptr);
    // Unlocking normally reaches the first room as well; a world with no rooms has to skip that
    // and still become unlocked.
    bare->Unlock();
    EXPECT_TRUE(bare->IsUnlocked());

    // The bare world is now the last unlocked one, so the room query ends there with null and does
    // not go back to an earlier world. PlayingWorld still has the first world to return.
    worlds.Datas.push_back(bare);
    EXPECT_EQ(worlds.GetLastUnlockedRoom(), nullptr);
    EXPECT_EQ(worlds.PlayingWorld(), worlds.Datas.front()) << "no room to find: the first world";
    EXPECT_EQ(worlds.AllRooms().size(), 6u);

    ListWorldDataQXNew none;
    EXPECT_EQ(none.GetLastUnlockedWorld(), nullptr);
    EXPECT_EQ(none.GetLastUnlockedRoom(), nullptr);
    // An index of 0 does not prove that a room exists; callers have to test the room for null.
    EXPECT_EQ(none.GetLastUnlockedStageIndex(), 0);
    EXPECT_EQ(none.FindWorld("w1r1"), nullptr);
    EXPECT_EQ(none.PlayingWorld(), nullptr);
    EXPECT_EQ(none.FirstLand(), nullptr);
    EXPECT_TRUE(none.AllRooms().empty());
    none.CheckUnlockRoom();
}

TEST_F(ListWorldDataQXNewTest, SelectedWorldIsASavedTextThatNothingElseFollows) {
    EXPECT_FALSE(worlds.IsSelectedWorld());
    // The second world is locked at this point. Selecting it is accepted all the same and leaves
    // PlayingWorld on the first.
    worlds.SetSelectedWorldID("w2");
    EXPECT_EQ(engine::Prefs::GetString("selected_world_id"), "w2");
    EXPECT_TRUE(worlds.IsSelectedWorld());
    EXPECT_EQ(worlds.PlayingWorld().get(), &World(0));
}

class WorldFilesTest : public ::testing::Test {
protected:
    // The types are registered before any test loads a file, as the loader has to create objects
    // of them. The destructor empties the cache and the content path, so later tests in the same
    // process do not find these fixtures.
    WorldFilesTest() {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        RegisterGameCoreTypes();
        engine::Application::SetContentPath(GAME_CORE_FIXTURES);
    }
    ~WorldFilesTest() override {
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
    }
};

TEST_F(WorldFilesTest, WorldsLoadWithTheirRoomsPointingBackAndAreFreedWithTheCache) {
    engine::LogCapture log;
    auto worlds = engine::Resources::Load<ListWorldDataQXNew>("Worlds/Worlds");
    ASSERT_TRUE(worlds);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ASSERT_EQ(worlds->Datas.size(), 2u);
    for (const auto& world : worlds->Datas) {
        ASSERT_EQ(world->Datas.size(), 2u) << world->ID;
        for (const auto& room : world->Datas)
            EXPECT_EQ(room->World, world) << room->ID;
    }
    WorldDataQXNew& city = *worlds->Datas[0];
    WorldDataQXNew& factory = *worlds->Datas[1];
    // Loading a room by its own path gives the very object the world holds, so a flag or field
    // changed through one is seen through the other.
    EXPECT_EQ(engine::Resources::Load<RoomDataQXNew>("Worlds/Rooms/City2"), city.Datas[1]);
    ASSERT_EQ(city.Obstacles.size(), 1u);
    EXPECT_EQ(city.Obstacles[0]->Datas, city.Items) << "one key asset, shared";
    EXPECT_EQ(city.ItemCreators[0]->ID, "city_key_creator");
    EXPECT_EQ(city.SaveDatas[0]->ID, "city_door");
    EXPECT_EQ(factory.LevelUnlock, 5);
    EXPECT_EQ(city.Datas[0]->ScenePosition, (engine::Vector3{0, 1, 2}));
    EXPECT_FLOAT_EQ(city.Datas[1]->SceneEulerAngles.y, 90);
    EXPECT_TRUE(city.Datas[0]->ShowSpeedBooster);
    EXPECT_EQ(city.Datas[0]->ResourcePath(), "Rooms/City1");

    EXPECT_EQ(worlds->PlayingWorld().get(), &city);
    EXPECT_EQ(worlds->GetLastUnlockedRoom()->ID, "city_1");
    factory.Datas[1]->Reach();
    EXPECT_EQ(worlds->PlayingWorld().get(), &factory);
    EXPECT_EQ(worlds->GetLastUnlockedStageIndex(), 1);
    EXPECT_EQ(engine::Prefs::GetInt("world_unlocked_factory"), 1);

    // Weak pointers watch the objects without keeping them alive. Rooms and worlds own each other,
    // so dropping the list is not enough: they expire only because UnloadAll breaks those links.
    // The references city and factory must not be used after it.
    std::weak_ptr<WorldDataQXNew> keptWorld = worlds->Datas[0];
    std::weak_ptr<RoomDataQXNew> keptRoom = city.Datas[0];
    worlds.reset();
    engine::Resources::UnloadAll();
    EXPECT_TRUE(keptWorld.expired());
    EXPECT_TRUE(keptRoom.expired());
}

TEST_F(WorldFilesTest, AnEmptyWorldOrWorldListIsALoadErrorNamingTheFile) {
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"Worlds/EmptyWorld", "EmptyWorld.json: field \"Datas\": holds no room"},
        {"Worlds/ListOfAnEmptyWorld", "EmptyWorld.json: field \"Datas\": holds no room"},
        {"Worlds/NoWorlds", "NoWorlds.json: field \"Datas\": holds no world"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The second case reaches EmptyWorld again through its list. With that world still cached,
        // its error would not be logged a second time and the count would be 0.
        engine::Resources::UnloadAll();
        engine::LogCapture log;
        std::shared_ptr<engine::Asset> asset = engine::Resources::LoadAny(c.path);
        // A failed check is logged but the asset is still handed out, so its methods have to cope
        // with the empty list, as the calls below do.
        ASSERT_TRUE(asset);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        // The first case loads a world and not a list, so the cast gives null and these calls are
        // skipped.
        if (auto list = std::dynamic_pointer_cast<ListWorldDataQXNew>(asset)) {
            EXPECT_EQ(list->GetLastUnlockedRoom(), nullptr);
            list->CheckUnlockRoom();
        }
    }
}

}  // namespace
