/*
 * Checks what one checkpoint does when the player enters it, and in which order. The fixture
 * listens to the announcement of a reached room and writes down the progress, impacts, effects and
 * sounds present at that moment, which separates the checkpoint's own work from what the manager
 * and the world do in response. The other tests cover entries that must change nothing.
 */
#include "game/core/GamePlay/Map/CheckPointQXNew.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/core/GamePlay/Map/RoomChain.h"

namespace checkpoints::testing {
namespace {

// Subscribes in its constructor, ahead of any Build, so the announcement of every entry a test
// makes is recorded.
class CheckPointTest : public RoomChain {
protected:
    CheckPointTest() {
        CheckPointQXNew::OnReachRoom().Subscribe(player, [this](const std::shared_ptr<RoomDataQXNew>& room) {
            // What had happened by the time the room was announced.
            std::string seen =
                room->ID + ": progress " + Progress() + ", soft " + std::to_string(SoftImpacts());
            // Checks every room and not just the announced one, so an effect playing at the wrong
            // checkpoint would show up in the text.
            for (int k = 1; k <= static_cast<int>(manager.rooms.size()); ++k) {
                if (CheckPoint(k).effect->IsPlaying()) seen += ", effect" + std::to_string(k);
            }
            for (const std::string& clip : sounds.Playing())
                seen += ", " + clip;
            announced.push_back(seen);
        });
    }

    std::vector<std::string> announced;
};

TEST_F(CheckPointTest, TheFirstEntryReachesTheRoomOpensItsGateAndAnnouncesItBeforeGapsClose) {
    Build("1000");
    gateCalls.clear();
    // Room 2 is skipped on purpose: at the announcement the progress is still 1010, and only the
    // response to it fills the gap.
    CheckPoint(3).OnPlayerEnter(player);

    EXPECT_EQ(announced, (std::vector<std::string>{"r3: progress 1010, soft 1, effect3, gate3, chime3"}))
        << "vibrate, reach, effect, gate with its sound, chime; earlier rooms still locked";
    // The checkpoint opens its own gate first; gates 1 and 2 follow from the manager answering the
    // announcement.
    EXPECT_EQ(gateCalls, (std::vector<std::string>{"gate3.Open", "gate1.Open", "gate2.Open"}));
    EXPECT_EQ(Progress(), "1110") << "the world list reaches the room skipped on the way";

    // Again, also once the gap's checkpoint is entered: nothing more.
    gateCalls.clear();
    CheckPoint(3).OnPlayerEnter(player);
    CheckPoint(2).OnPlayerEnter(player);
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(SoftImpacts(), 1);
    EXPECT_TRUE(gateCalls.empty());
    // Still the four of the first entry: gate3, chime3, gate1 and gate2.
    EXPECT_EQ(sounds.Playing().size(), 4u);
}

struct IgnoredEntryCase {
    const char* name;
    bool active;
    const char* reached;
};

// Two separate reasons to ignore an entry: the player is deactivated, or the room was reached
// before. Each row fails just one condition, so each is tested alone.
TEST_F(CheckPointTest, AnEntryWhileDeactivatedOrIntoAReachedRoomDoesNothing) {
    const IgnoredEntryCase cases[] = {
        {"deactivated player, locked room", false, "1000"},
        {"active player, reached room", true, "1100"},
    };
    for (const IgnoredEntryCase& row : cases) {
        SCOPED_TRACE(row.name);
        world->Datas.clear();
        manager.rooms.clear();
        Build(row.reached);
        gateCalls.clear();
        const size_t soundsBefore = sounds.Playing().size();
        player.IsActivated = row.active;
        CheckPoint(2).OnPlayerEnter(player);
        // Gives anything delayed the time to happen before the checks that nothing did.
        Step(60);
        EXPECT_EQ(Progress(), row.reached);
        EXPECT_TRUE(announced.empty());
        EXPECT_EQ(SoftImpacts(), 0);
        EXPECT_FALSE(CheckPoint(2).effect->IsPlaying());
        EXPECT_TRUE(gateCalls.empty());
        EXPECT_EQ(sounds.Playing().size(), soundsBefore);
    }
}

// An ignored entry must not use the checkpoint up: the same one still works once the player is
// active.
TEST_F(CheckPointTest, AnEntryWhileDeactivatedLeavesTheRoomForALaterActiveEntry) {
    Build("1000");
    player.IsActivated = false;  // a teleport
    CheckPoint(2).OnPlayerEnter(player);
    player.IsActivated = true;
    CheckPoint(2).OnPlayerEnter(player);
    EXPECT_EQ(Progress(), "1100");
    EXPECT_EQ(announced, (std::vector<std::string>{"r2: progress 1100, soft 1, effect2, gate2, chime2"}));
}

}  // namespace
}  // namespace checkpoints::testing
