// The player hands its grab pack the player and the hands' parent once the saved data is in.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/GrabPack/GrabArmNew.h"
#include "tests/game/core/Managers/BootFixture.h"

namespace startup::testing {
namespace {

class PlayerGrabPackSetUpTest : public BootFixture {};

TEST_F(PlayerGrabPackSetUpTest, TheArmsGetTheirSidesThePlayerAndTheGameplayRootAfterTheDataLoads) {
    engine::LogCapture log;
    // Returns while the saved data is still loading, which leaves time to hang the arms on before
    // the player sets its pack up.
    Boot(false);
    GrabPackNew& pack = *Player().grabPack;
    auto arm = [&](const char* name) {
        return &engine::GameObject::Create(name, &pack.transform())->AddComponent<GrabArmNew>();
    };
    pack.leftArm = arm("Left");
    pack.rightArm = arm("Right");
    pack.rightArm->Side = HandSide::Left;  // set-up must put it right

    StepUntil([] { return DataManagerQXNew::Ins()->IsLoaded; });
    // The set-up follows the load, so it gets one more frame before the arms are looked at.
    Step();

    // The root must be the gameplay object and not the player, so that the hands' parent does not
    // move with the player.
    for (GrabArmNew* each : pack.Arms()) {
        EXPECT_EQ(each->player.Get(), &Player());
        EXPECT_EQ(each->root.Get(), &gameplay->transform());
        EXPECT_FALSE(each->gameObject().ActiveSelf()) << "nothing saved: the arm stays empty";
    }
    EXPECT_EQ(pack.leftArm->Side, HandSide::Left);
    EXPECT_EQ(pack.rightArm->Side, HandSide::Right);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Both arm fields are left as booted, and the same set-up has to pass over them; an error in the
// log is the sign that it did not.
TEST_F(PlayerGrabPackSetUpTest, APackWithoutArmsIsSetUpWithoutAnError) {
    engine::LogCapture log;
    Boot(false);
    StepUntil([] { return DataManagerQXNew::Ins()->IsLoaded; });
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace startup::testing
