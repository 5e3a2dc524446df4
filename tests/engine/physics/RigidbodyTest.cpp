/*
 * Checks a dynamic body through falling, kinematic control, forces, constraints and teleports. The
 * fixture hangs a ball 3 m above the floor; each test sets the body up, runs fixed steps of 0.02 s
 * and compares position and velocity with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class RigidbodyTest : public testing::EngineWith<PhysicsWorld> {
protected:
    RigidbodyTest() {
        testing::MakeFloor();
        ball = GameObject::Create("Ball");
        ball->transform().SetPosition({0, 3, 0});
        ball->AddComponent<SphereCollider>();
        body = &ball->AddComponent<Rigidbody>();
    }
    void Steps(int n) { Step(n, 0.02); }
    Vector3 At() const { return ball->transform().Position(); }

    GameObject* ball;
    Rigidbody* body;
};

TEST_F(RigidbodyTest, FallsAndRestsOnTheFloor) {
    // Three seconds, while the free fall of 2.5 m takes about 0.7 s, which leaves time to settle.
    // The ball then rests with its centre one radius above the floor.
    Steps(150);
    EXPECT_NEAR(At().y, 0.5f, 0.02f);
    EXPECT_NEAR(body->Velocity().y, 0, 0.05f);
}

TEST_F(RigidbodyTest, KinematicHoldsUntilReleasedThenAnImpulseLaunchesIt) {
    body->SetIsKinematic(true);
    Steps(50);
    EXPECT_FLOAT_EQ(At().y, 3);
    // A kinematic body follows its transform.
    ball->transform().SetPosition({1, 2, 0});
    Steps(1);
    EXPECT_FLOAT_EQ(At().x, 1);

    body->SetIsKinematic(false);
    body->AddForce({0, 15, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_GT(At().y, 2);
    // Gravity already acts in the step that applies the impulse: 15 - 0.196 = 14.804 m/s.
    EXPECT_NEAR(body->Velocity().y, 15 - 9.81f * 0.02f, 0.01f);
}

TEST_F(RigidbodyTest, FrozenAxesAndTeleportsHold) {
    body->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    body->SetUseGravity(false);
    body->AddForce({5, 0, 5}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_FLOAT_EQ(At().x, 0);
    // 5 m/s over 10 steps of 0.02 s makes 1 m; the equal push along x is held back by the
    // constraint.
    EXPECT_NEAR(At().z, 1, 0.01f);
    EXPECT_FLOAT_EQ(At().y, 3);

    ball->transform().SetPosition({0, 3, -4});
    Steps(1);
    EXPECT_NEAR(At().z, -4 + 0.1f, 0.01f);  // moved on from the new place, velocity kept
}

}  // namespace
}  // namespace engine
