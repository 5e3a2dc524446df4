/*
 * Enters a checkpoint in a fully started game with time stopped, and checks that its screen opens
 * and the count of checkpoints rises half a second later all the same. It runs once with the
 * checkpoint kept and once with it destroyed straight after the entry.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "game/core/GamePlay/Map/CheckPointQXNew.h"
#include "tests/game/core/Managers/BootFixture.h"

namespace startup::testing {
namespace {

// Whether the checkpoint is destroyed (its world unloaded) right after the entry.
class CheckPointScreenTest : public BootFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(CheckPointScreenTest, OpensHalfASecondOfRealTimeAfterTheEntryWhilePaused) {
    Boot(true);
    StepUntil([] { return AppManagerQXNew::Ins()->IsInitialized; });
    ASSERT_TRUE(Player().IsActivated);
    CheckPointQXNew& checkpoint = *engine::GameObject::Find("cp1")->GetComponent<CheckPointQXNew>();

    // With a scale of 0 game time stands still, so a delay measured in it would never end.
    engine::Time::SetTimeScale(0);
    checkpoint.OnPlayerEnter(Player());
    EXPECT_TRUE(Room("Datas/Rooms/City2")->IsUnlocked());
    // The pending opening must not depend on the checkpoint's object, or it would be lost here.
    if (GetParam()) engine::Destroy(&checkpoint.gameObject());
    // The two steps enclose the half second: nothing yet at 0.45, done by 0.55.
    StepSeconds(0.45);
    EXPECT_EQ(DataManagerQXNew::Ins()->CheckPointCount(), 0);
    EXPECT_FALSE(IsOpen("CheckPointGUIQXNew"));
    StepSeconds(0.1);
    EXPECT_EQ(DataManagerQXNew::Ins()->CheckPointCount(), 1);
    EXPECT_TRUE(IsOpen("CheckPointGUIQXNew"));
    // Opening the screen must leave the pause as it was.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
}

INSTANTIATE_TEST_SUITE_P(CheckPoints, CheckPointScreenTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "world_unloaded" : "checkpoint_kept"; });

}  // namespace
}  // namespace startup::testing
