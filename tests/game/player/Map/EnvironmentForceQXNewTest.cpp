/*
 * Checks that trigger volumes push the player's motor along their own forward axis, and that they
 * can hold its fall. The tests place volumes around the player, run physics frames and read the
 * motor's EnvForce or Velocity.
 */
#include "game/player/Map/EnvironmentForceQXNew.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "tests/game/player/Map/EnvironmentMoversFixture.h"

namespace {

using engine::Vector3;

class EnvironmentForceTest : public EnvironmentMoversTest {
protected:
    EnvironmentForceQXNew& Volume(Vector3 center, float force,
                                  engine::Quaternion facing = engine::Quat::identity) {
        engine::GameObject& go = Box("Wind", center, {40, 6, 40});
        go.transform().SetRotation(facing);
        auto& volume = go.AddComponent<EnvironmentForceQXNew>();
        volume.constForce = force;
        return volume;
    }
};

TEST_F(EnvironmentForceTest, OverlappingVolumesAddTheirPushesEachStep) {
    Volume({0, 1, 0}, 10);                                        // along +z
    Volume({0, 1, 0}, 5, engine::Quat::LookRotation({1, 0, 0}));  // along +x
    Volume({0, 100, 0}, 1000);                                    // far away: no push
    Run(2);                                                       // the contacts begin
    // Measuring from here leaves out whatever the first two frames added. Ten frames of 0.02 s
    // then add 10 * 10 * 0.02 = 2 along z and 10 * 5 * 0.02 = 1 along x.
    const Vector3 before = motor->EnvForce();
    Run(10);
    const Vector3 added = motor->EnvForce() - before;
    EXPECT_NEAR(added.z, 10 * 10 * kFrame, 1e-3f);
    EXPECT_NEAR(added.x, 10 * 5 * kFrame, 1e-3f);
    EXPECT_NEAR(added.y, 0, 1e-4f);
}

TEST_F(EnvironmentForceTest, HoldsTheFallWhileInsideWhenAsked) {
    for (const bool removeGravity : {false, true}) {
        SCOPED_TRACE(removeGravity);
        EnvironmentForceQXNew& volume = Volume({0, 1, 0}, 0);
        volume.removePlayerGravity = removeGravity;
        motor->SetFallVelocity(-5);
        Run(3);
        EXPECT_EQ(motor->Velocity().y == 0, removeGravity);
        // The volume must be gone before the next pass, or both would overlap the player.
        engine::Destroy(&volume.gameObject());
        Run(1);
    }
}

}  // namespace
