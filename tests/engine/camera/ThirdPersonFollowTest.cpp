/*
 * Checks where a follow camera ends up after the engine has stepped, mostly by reading the main
 * camera. The fixture ties one virtual camera to a player, and the tests move the player or add
 * components to that camera, call Step so that the new pose reaches the main camera, and compare
 * it with a position worked out by hand. With the player unrotated at the origin, a shoulder
 * offset of (0.5, 1.5, 0) and a distance of 4 give the rest pose (0.5, 1.5, -4), from which most
 * of the expected values start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/CameraCollider.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/ThirdPersonFollow.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "tests/engine/camera/CameraRigFixture.h"
#include "tests/support/VectorAsserts.h"

namespace engine {
namespace {

using testing::ExpectNear;

// A wall across the world, its face towards +Z at z = faceZ.
GameObject& WallAt(float faceZ, int layer = 0) {
    GameObject& wall = *GameObject::Create("Wall");
    wall.SetActive(false);  // sized before it joins the physics world
    wall.SetLayer(layer);
    // The box is 1 thick, so its centre sits half a unit behind the face: faceZ = -2.5 gives a
    // centre at -3 and a box from -3.5 to -2.5.
    wall.transform().SetPosition({0, 0, faceZ - 0.5f});
    wall.AddComponent<BoxCollider>().SetSize({40, 40, 1});
    wall.SetActive(true);
    return wall;
}

class ThirdPersonFollowTest : public testing::CameraRigFixture {
protected:
    ThirdPersonFollowTest() {
        player = GameObject::Create("Player");
        vcam = &NewVirtualCamera("Follow");
        vcam->SetFollow(&player->transform());
        vcam->SetLookAt(&player->transform());
        body = &vcam->gameObject().AddComponent<ThirdPersonFollow>();
        body->SetShoulderOffset({0.5f, 1.5f, 0});
        body->SetCameraDistance(4);
        // Without damping a single Step reaches the exact pose; the test that wants lag sets its
        // own value.
        body->SetDamping(0);
    }

    GameObject* player;
    VirtualCamera* vcam;
    ThirdPersonFollow* body;
};

TEST_F(ThirdPersonFollowTest, HangsBehindTheTargetAtTheFollowDistance) {
    player->transform().SetPosition({10, 0, 0});
    player->transform().SetEulerAngles({0, 90, 0});  // facing +X
    Step();
    // The 90 degree yaw turns the shoulder offset into (0, 1.5, -0.5), and 4 units back from
    // facing +X takes x from 10 to 6.
    ExpectNear(camera->transform().Position(), {10 - 4, 1.5f, -0.5f});
    ExpectNear(camera->transform().Forward(), Vec3::right);

    body->SetCameraDistance(1);
    Step();
    ExpectNear(camera->transform().Position(), {10 - 1, 1.5f, -0.5f});
}

TEST_F(ThirdPersonFollowTest, ACopiedRigFollowsItsOwnTarget) {
    // As a child of the player, the virtual camera is cloned along with it, and its follow target
    // has to be redirected from the player to the copy.
    vcam->transform().SetParent(&player->transform());
    GameObject* copy = Instantiate(*player, Vector3{20, 0, 0}, Quat::identity);
    // Leaves the copy's virtual camera as the only enabled one, so the main camera must show the
    // copy's pose.
    vcam->SetEnabled(false);
    Step();
    EXPECT_EQ(copy->GetComponentInChildren<VirtualCamera>()->Follow(), &copy->transform());
    ExpectNear(camera->transform().Position(), {20.5f, 1.5f, -4});
}

TEST_F(ThirdPersonFollowTest, DampingLagsThenCatchesUpAndGoingLiveSnaps) {
    body->SetDamping(0.5f);
    Step();
    player->transform().SetPosition({0, 0, 10});
    // The goal is now z = 6. After 0.1 s the camera must have left -4 but not yet have reached 5;
    // another second brings it within 0.05 of the goal.
    Step(1, 0.1);
    float lagged = camera->transform().Position().z;
    EXPECT_GT(lagged, -4);
    EXPECT_LT(lagged, 10 - 4 - 1) << "well short of the target after a tenth of a second";
    Step(10, 0.1);
    EXPECT_NEAR(camera->transform().Position().z, 10 - 4, 0.05f);

    vcam->SetEnabled(false);
    // The player jumps while the camera is off, so any follow state kept from z = 6 would show as
    // lag once it is back on.
    player->transform().SetPosition({0, 0, 50});
    Step();
    vcam->SetEnabled(true);
    // A cut keeps the brain's own blending out of the position measured next.
    brain->SetDefaultBlend({CameraBlend::Style::Cut, 0});
    Step();
    EXPECT_NEAR(camera->transform().Position().z, 50 - 4, 1e-3f) << "no lag carried over from before";
}

TEST_F(ThirdPersonFollowTest, CollisionPullsTheCameraInFrontOfAWallUntilSwitchedOff) {
    auto& collider = vcam->gameObject().AddComponent<CameraCollider>();
    collider.SetCameraRadius(0.25f);
    GameObject& wall = WallAt(-2.5f);
    Step();
    // The camera stops one radius in front of the face: -2.5 + 0.25 = -2.25.
    ExpectNear(camera->transform().Position(), {0.5f, 1.5f, -2.25f});

    collider.SetEnabled(false);
    Step();
    ExpectNear(camera->transform().Position(), {0.5f, 1.5f, -4});

    collider.SetEnabled(true);
    collider.SetMinimumDistance(0.5f);
    // The face is 0.4 behind the shoulder, so keeping the radius would leave only 0.15. The
    // minimum distance of 0.5 wins, even though that puts the camera inside the wall.
    wall.transform().SetPosition({0, 0, -0.4f - 0.5f});  // right behind the shoulder
    Step();
    ExpectNear(camera->transform().Position(), {0.5f, 1.5f, -0.5f});
}

TEST_F(ThirdPersonFollowTest, OnlyCollidersOnTheChosenLayersBlock) {
    auto& collider = vcam->gameObject().AddComponent<CameraCollider>();
    WallAt(-2.5f, 3);
    // This nearer wall is on layer 0, which blocks by default, so only its being a trigger lets
    // the camera stay at -4.
    GameObject& volume = WallAt(-1.5f);
    volume.GetComponent<BoxCollider>()->SetIsTrigger(true);
    Step();
    ExpectNear(camera->transform().Position(), {0.5f, 1.5f, -4});

    collider.SetCollideAgainst(LayerMask::Of(3));
    Step();
    EXPECT_NEAR(camera->transform().Position().z, -2.5f + collider.CameraRadius(), 1e-3f);
}

TEST_F(ThirdPersonFollowTest, NoiseShakesWithinItsAmplitudeAndStopsAtGainZero) {
    auto& noise = vcam->gameObject().AddComponent<CameraNoise>();
    noise.SetPositionAmplitude({0.2f, 0.2f, 0.2f});
    noise.SetRotationAmplitude({2, 2, 2});
    noise.SetFrequency(3);
    // The gain doubles the amplitudes to 0.4 units and 4 degrees per axis. The angle check allows
    // the three axes together 12 degrees.
    noise.SetAmplitudeGain(2);

    bool moved = false;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        Vector3 offset = camera->transform().Position() - Vector3(0.5f, 1.5f, -4);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_LE(std::abs(offset[axis]), 0.4f + 1e-4f);
        EXPECT_LE(Quat::Angle(camera->transform().Rotation(), Quat::identity), 3 * 4.0f);
        // Without this flag, noise that did nothing at all would pass the bounds above.
        moved |= Vec3::Magnitude(offset) > 1e-3f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(vcam->transform().Position(), Vector3(0.5f, 1.5f, -4)) << "the shake is the camera's alone";

    noise.SetAmplitudeGain(0);
    Step();
    ExpectNear(camera->transform().Position(), {0.5f, 1.5f, -4}, 1e-6f);
}

}  // namespace
}  // namespace engine
