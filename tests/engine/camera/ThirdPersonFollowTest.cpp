#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/camera/CameraCollider.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/ThirdPersonFollow.h"
#include "engine/core/Instantiate.h"
#include "tests/engine/camera/CameraRigFixture.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A wall across the world at z = wallZ, as a sphere sweep would find it.
CameraCollider::ObstacleCast WallAt(float wallZ) {
    return [wallZ](Vector3 origin, Vector3 direction, float radius, float maxDistance,
                   int) -> std::optional<float> {
        if (direction.z >= 0)
            return std::nullopt;
        float travel = (origin.z - wallZ - radius) / -direction.z;
        if (travel < 0 || travel > maxDistance)
            return std::nullopt;
        return travel;
    };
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
    ExpectNear(camera->transform().Position(), {10 - 4, 1.5f, -0.5f});
    ExpectNear(camera->transform().Forward(), Vec3::right);

    body->SetCameraDistance(1);
    Step();
    ExpectNear(camera->transform().Position(), {10 - 1, 1.5f, -0.5f});
}

TEST_F(ThirdPersonFollowTest, ACopiedRigFollowsItsOwnTarget) {
    vcam->transform().SetParent(&player->transform());
    GameObject* copy = Instantiate(*player, Vector3{20, 0, 0}, Quat::identity);
    vcam->SetEnabled(false);
    Step();
    EXPECT_EQ(copy->GetComponentInChildren<VirtualCamera>()->Follow(), &copy->transform());
    ExpectNear(camera->transform().Position(), {20.5f, 1.5f, -4});
}

TEST_F(ThirdPersonFollowTest, DampingLagsThenCatchesUpAndGoingLiveSnaps) {
    body->SetDamping(0.5f);
    Step();
    player->transform().SetPosition({0, 0, 10});
    Step(1, 0.1);
    float lagged = camera->transform().Position().z;
    EXPECT_GT(lagged, -4);
    EXPECT_LT(lagged, 10 - 4 - 1) << "well short of the target after a tenth of a second";
    Step(10, 0.1);
    EXPECT_NEAR(camera->transform().Position().z, 10 - 4, 0.05f);

    vcam->SetEnabled(false);
    player->transform().SetPosition({0, 0, 50});
    Step();
    vcam->SetEnabled(true);
    brain->SetDefaultBlend({CameraBlend::Style::Cut, 0});
    Step();
    EXPECT_NEAR(camera->transform().Position().z, 50 - 4, 1e-3f) << "no lag carried over from before";
}

TEST_F(ThirdPersonFollowTest, CollisionPullsTheCameraInFrontOfAWallUntilSwitchedOff) {
    auto& collider = vcam->gameObject().AddComponent<CameraCollider>();
    collider.SetObstacleCast(WallAt(-2.5f));
    collider.SetCameraRadius(0.25f);
    Step();
    ExpectNear(camera->transform().Position(), {0.5f, 1.5f, -2.25f});

    collider.SetEnabled(false);
    Step();
    ExpectNear(camera->transform().Position(), {0.5f, 1.5f, -4});

    collider.SetEnabled(true);
    collider.SetMinimumDistance(0.5f);
    collider.SetObstacleCast(WallAt(-0.4f));  // right behind the shoulder
    Step();
    ExpectNear(camera->transform().Position(), {0.5f, 1.5f, -0.5f});
}

TEST_F(ThirdPersonFollowTest, NoiseShakesWithinItsAmplitudeAndStopsAtGainZero) {
    auto& noise = vcam->gameObject().AddComponent<CameraNoise>();
    noise.SetPositionAmplitude({0.2f, 0.2f, 0.2f});
    noise.SetRotationAmplitude({2, 2, 2});
    noise.SetFrequency(3);
    noise.SetAmplitudeGain(2);

    bool moved = false;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        Vector3 offset = camera->transform().Position() - Vector3(0.5f, 1.5f, -4);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_LE(std::abs(offset[axis]), 0.4f + 1e-4f);
        EXPECT_LE(Quat::Angle(camera->transform().Rotation(), Quat::identity), 3 * 4.0f);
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
