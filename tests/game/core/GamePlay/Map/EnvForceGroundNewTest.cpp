/*
 * Checks that a ground's push is the forward axis of its direction object times constForce, worked
 * out anew on each Force call, and zero while no direction object is set.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "game/core/GamePlay/Map/EnvForceGroundNew.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;
using EnvForceGroundTest = engine::testing::EngineFixture;

// Turning by a quaternion leaves rounding residue, so pushes are compared by distance, not
// exactly.
bool Near(Vector3 a, Vector3 b) {
    return glm::length(a - b) < 1e-4f;
}

TEST_F(EnvForceGroundTest, ThePushFollowsTheDirectionObjectAsItTurns) {
    auto& ground = engine::GameObject::Create("Belt")->AddComponent<EnvForceGroundNew>();
    EXPECT_EQ(ground.Force(), (Vector3{0, 0, 0})) << "no direction object, no push";

    engine::Transform& arrow = engine::GameObject::Create("Arrow", &ground.transform())->transform();
    ground.directionObject = arrow;
    ground.constForce = 3;
    EXPECT_TRUE(Near(ground.Force(), {0, 0, 3}));
    // A quarter turn about y carries forward from +z to +x, so strength 3 gives {3, 0, 0}.
    arrow.SetRotation(engine::Quat::Euler({0, 90, 0}));
    EXPECT_TRUE(Near(ground.Force(), {3, 0, 0}));
    ground.constForce = -2;
    EXPECT_TRUE(Near(ground.Force(), {-2, 0, 0})) << "a negative push runs against the arrow";
}

}  // namespace
