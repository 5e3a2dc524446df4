/*
 * Checks how the room manager picks the current and next room, finds rooms by ID and opens gates
 * when a room is reached. The shared RoomChain base builds a row of rooms from a string with one
 * digit per room, where 1 means reached, and records gate calls and sounds as text. Rooms, gates
 * and checkpoints are counted from 1, so "r3" goes with gate3. The last test uses a manager with
 * no checkpoints, which must report itself and refuse to answer.
 */
#include "game/core/GamePlay/Map/CheckPointManagerQXNew.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineError.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "tests/game/core/GamePlay/Map/RoomChain.h"

namespace checkpoints::testing {
namespace {

// Adds a bare gameplay manager to the room chain, for the tests that look at where the room
// manager registers.
class CheckPointManagerTest : public RoomChain {
protected:
    // The instance only: nothing of its own start runs.
    static GameplayManagerQXNew& Gameplay() {
        engine::GameObject* object = engine::GameObject::Create("Gameplay");
        // The component is added to an inactive object and disabled before that object is
        // activated. In any other order its start could run and want the rest of the game.
        object->SetActive(false);
        auto& gameplay = object->AddComponent<GameplayManagerQXNew>();
        gameplay.SetEnabled(false);
        object->SetActive(true);
        return gameplay;
    }
};

struct RoomsCase {
    const char* reached;  // per room, first to last
    int current;
    int next;
};

// The current room is the last reached one, or the first when none is. The next is the room after
// it; if the last reached room ends the chain, it is the first unreached room, and with all
// reached it is the first room.
TEST_F(CheckPointManagerTest, CurrentAndNextRoomFollowTheReachedRoomsGapsIncluded) {
    const RoomsCase cases[] = {
        {"1100", 2, 3},  // the usual way on
        {"0000", 1, 1},  // nothing reached
        {"1111", 4, 1},  // all reached: no next, the first
        {"1010", 3, 4},  // a gap: the next is after the last reached room
        {"101", 3, 2},   // a gap and the last reached: the gap is next
        {"0001", 4, 1},  // only the last reached
    };
    for (const RoomsCase& row : cases) {
        SCOPED_TRACE(row.reached);
        // The world and the manager are shared by the rows, so rooms of the row before would
        // otherwise still count.
        world->Datas.clear();
        manager.rooms.clear();
        gateCalls.clear();
        Build(row.reached);
        EXPECT_EQ(&manager.GetCurrentRoom(), &CheckPoint(row.current));
        EXPECT_EQ(&manager.GetNextRoom(), &CheckPoint(row.next));
        const engine::AnalyticsParameter parameter = manager.CurrentRoomParameter();
        EXPECT_EQ(parameter.name, "room_id");
        // The value has to be held as text: std::get throws for any other type. For "1010" it is
        // "r3".
        EXPECT_EQ(std::get<std::string>(parameter.value), "r" + std::to_string(row.current));

        std::vector<std::string> atStart;  // each gate set at once to its room's state
        // Builds the expected calls from the digits: "101" gives gate1 open, gate2 closed, gate3
        // open, all through SetState and none through Open, which is the call that brings a sound.
        for (size_t i = 0; i < std::string(row.reached).size(); ++i)
            atStart.push_back("gate" + std::to_string(i + 1) +
                              (row.reached[i] == '1' ? ".SetState(open)" : ".SetState(closed)"));
        EXPECT_EQ(gateCalls, atStart);
        EXPECT_TRUE(sounds.Playing().empty()) << "setting a gate is silent";
    }
}

TEST_F(CheckPointManagerTest, RoomsAreFoundByIDAndAForeignRoomGivesTheFirst) {
    // Made before the rooms are built, so that the manager finds an instance to register with.
    GameplayManagerQXNew& gameplay = Gameplay();
    Build("0000");
    EXPECT_EQ(gameplay.RoomManager.Get(), &manager) << "registered as the world's room manager";
    // A room whose ID is not in the world's list; looking it up gives the first checkpoint, not an
    // error.
    RoomDataQXNew foreign;
    foreign.ID = "elsewhere";
    EXPECT_EQ(&manager.GetRoom(Room(3)), &CheckPoint(3));
    EXPECT_EQ(&manager.FindRoom("r2"), &CheckPoint(2));
    EXPECT_EQ(&manager.GetRoom(foreign), &CheckPoint(1));
    EXPECT_EQ(&manager.FindRoom("R2"), &CheckPoint(1)) << "IDs match exactly";
    EXPECT_EQ(&manager.GetLastRoom(), &CheckPoint(4));
    EXPECT_TRUE(manager.IsLastRoom(Room(4)));
    EXPECT_FALSE(manager.IsLastRoom(Room(3)));
    // Compares the shared pointers in order, so these must be the world's own room objects and not
    // equal copies.
    EXPECT_EQ(manager.GetAllRoomData(), world->Datas);
}

struct GatesCase {
    const char* name;
    const char* reachedID;
    std::vector<std::string> opened;  // gates, in order, each with its own sound
};

// The announced room, not the saved progress, decides which gates open: going from the first gate,
// each is opened until the announced room is met. An ID that never matches therefore opens all
// four, even gate4, whose room is not reached.
TEST_F(CheckPointManagerTest, AReachedRoomOpensEveryEarlierGateAgainWithItsSound) {
    Build("1110");
    const GatesCase cases[] = {
        {"first room", "r1", {}},
        {"third room", "r3", {"gate1", "gate2"}},
        {"a room of no checkpoint here", "elsewhere", {"gate1", "gate2", "gate3", "gate4"}},
    };
    for (const GatesCase& row : cases) {
        SCOPED_TRACE(row.name);
        gateCalls.clear();
        // The list of sounds keeps growing over the rows, so only the entries past this count
        // belong to the current one.
        const size_t soundsBefore = sounds.Playing().size();
        auto reached = std::make_shared<RoomDataQXNew>();
        reached->ID = row.reachedID;
        CheckPointQXNew::OnReachRoom().Raise(reached);
        std::vector<std::string> opens;
        for (const std::string& gate : row.opened)
            opens.push_back(gate + ".Open");
        EXPECT_EQ(gateCalls, opens) << "open gates open again; the reached room's own gate is left";
        const std::vector<std::string> playing = sounds.Playing();
        EXPECT_EQ(std::vector<std::string>(playing.begin() + soundsBefore, playing.end()), row.opened);
    }
}

TEST_F(CheckPointManagerTest, AManagerWithoutCheckpointsIsAnErrorNamingItsSceneAndNeverRegisters) {
    GameplayManagerQXNew& gameplay = Gameplay();
    // Loading the scene would otherwise take the gameplay manager with it, and the check for a
    // missing registration would have nothing to look at.
    engine::DontDestroyOnLoad(gameplay.gameObject());
    CheckPointManagerQXNew* empty = nullptr;
    // The component is made while the scene is loading, so the error can name that scene; the
    // pointer is kept for the queries below.
    engine.Scenes().Register("Factory", [&](engine::Scene&) {
        empty = &engine::GameObject::Create("Rooms")->AddComponent<CheckPointManagerQXNew>();
    });
    engine::LogCapture log;
    ASSERT_TRUE(engine.Scenes().LoadScene("Factory"));
    Step();

    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_NE(log.Entries().back().text.find("\"Factory\""), std::string::npos) << log.Entries().back().text;
    EXPECT_FALSE(gameplay.RoomManager) << "nothing asks an empty manager for a room";
    using Query = void (*)(const CheckPointManagerQXNew&);
    // The plus sign turns each lambda into a plain function pointer, giving the list one common
    // type. Each query returns a room or its ID, which an empty manager cannot supply, so all of
    // them throw.
    for (Query query : {+[](const CheckPointManagerQXNew& m) { m.GetCurrentRoom(); },
                        +[](const CheckPointManagerQXNew& m) { m.GetNextRoom(); },
                        +[](const CheckPointManagerQXNew& m) { m.GetLastRoom(); },
                        +[](const CheckPointManagerQXNew& m) { m.FindRoom("r1"); },
                        +[](const CheckPointManagerQXNew& m) { m.CurrentRoomParameter(); }})
        EXPECT_THROW(query(*empty), engine::EngineError) << "a query never reads past the list";
    // The one question with a valid answer for no rooms: an empty list.
    EXPECT_TRUE(empty->GetAllRoomData().empty());
}

}  // namespace
}  // namespace checkpoints::testing
