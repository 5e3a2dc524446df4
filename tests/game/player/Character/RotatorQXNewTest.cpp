/*
 * Checks how look input becomes a target angle and how the camera rig follows it. Input is scaled
 * by a strength taken from the saved sensitivity and added to the target, with pitch limited by
 * the current view; UpdateRotation then eases the rig towards that target frame by frame. Refocus
 * and SetAngleX skip the easing and set the rig at once. The fixture puts settings and configs in
 * place before creating the rotator.
 */
#include "game/player/Character/RotatorQXNew.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/ThirdPersonFollow.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/data/Prefs.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "game/player/Camera/VirtualCameraControllerQXNew.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Awake without Start: the singletons answer, but load nothing.
template <class T>
T& AsleepSingleton(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    T& component = go->AddComponent<T>();
    // Has to come before the object is activated, so that the component is already disabled when
    // it wakes.
    component.SetEnabled(false);
    go->SetActive(true);
    return component;
}

class RotatorTest : public engine::testing::EngineWith<engine::VirtualCameraSystem> {
protected:
    RotatorTest() {
        // An emptied in-memory store keeps settings saved earlier out of the test, so the
        // sensitivity begins at its default.
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        data = &AsleepSingleton<DataManagerQXNew>("Data");
        gameplay = &AsleepSingleton<GameplayManagerQXNew>("Gameplay");
        gameplay->configs = std::make_shared<GameConfigsQXNew>();
        gameplay->configs->TPSConfigs.CFTLocalPosition = {0, 1.5f, 0};
        gameplay->configs->FPSConfigs.CFTLocalPosition = {0, 1.7f, 0.2f};
        gameplay->configs->TPSConfigs.CameraDistance = 4;
        rotator = &GameObject::Create("Rig")->AddComponent<RotatorQXNew>();
        rotator->baseRotateStrength = 2;
        rotator->rotateStrengthRange = 1;
        rotator->rotateSpeed = 10;
        // The first step lets the rotator start, which applies the sensitivity and the first
        // refocus.
        Step();
    }

    DataManagerQXNew* data = nullptr;
    GameplayManagerQXNew* gameplay = nullptr;
    RotatorQXNew* rotator = nullptr;
};

TEST_F(RotatorTest, StartsRefocusedAtTheSavedSensitivityAndFollowsTheSetting) {
    EXPECT_EQ(rotator->TargetAngle(), (Vector3{18, 0, 0})) << "18 degrees down, straight ahead";
    EXPECT_FLOAT_EQ(rotator->RotateStrength(), 2) << "the default setting 0.5 gives the base strength";
    // The strength is base + (percent - 0.5) * 2 * range. With base 2 and range 1, a setting of
    // 0.25 gives 2 - 0.5 = 1.5.
    const struct { float percent, strength; } cases[] = {{0, 1}, {1, 3}, {0.25f, 1.5f}};
    for (const auto& c : cases) {
        data->SetSensitiveSeting(c.percent);
        EXPECT_FLOAT_EQ(rotator->RotateStrength(), c.strength) << c.percent;
    }
}

TEST_F(RotatorTest, PitchStaysWithinTheViewsLimitsAndYawIsFree) {
    const struct {
        bool tps;
        float y;
        float pitch;
    } cases[] = {
        {true, -1000, 88}, {true, 1000, -88}, {false, -1000, 60}, {false, 1000, -88}, {true, -5, 28},
    };
    for (const auto& c : cases) {
        // Puts the pitch back to 18, so the cases do not add up. Input is subtracted: y -5 at
        // strength 2 gives 18 + 10 = 28, and y -1000 gives 2018, cut to 88 in third person or 60
        // in first.
        rotator->Refocus(false);
        rotator->ToggleView(c.tps);
        rotator->UpdateInput(0, c.y);
        EXPECT_FLOAT_EQ(rotator->TargetAngle().x, c.pitch)
            << (c.tps ? "third" : "first") << " person, " << c.y;
    }
    // Two inputs of 1000 at strength 2 add up to 4000 degrees: yaw is neither limited nor wrapped
    // to one turn.
    rotator->UpdateInput(1000, 0);
    rotator->UpdateInput(1000, 0);
    EXPECT_FLOAT_EQ(rotator->TargetAngle().y, 4000);
}

TEST_F(RotatorTest, SwitchingToFirstPersonBringsASteepPitchWithinItsLimit) {
    rotator->UpdateInput(0, -30);  // 18 + 60 = 78 degrees down
    ASSERT_FLOAT_EQ(rotator->TargetAngle().x, 78);
    rotator->ToggleView(false);
    EXPECT_FLOAT_EQ(rotator->TargetAngle().x, 60);
    EXPECT_EQ(rotator->transform().LocalPosition(), (Vector3{0, 1.7f, 0.2f}));
    // The wider limit does not bring the old 78 back, because the cut changed the target itself.
    rotator->ToggleView(true);
    EXPECT_FLOAT_EQ(rotator->TargetAngle().x, 60);
    EXPECT_EQ(rotator->transform().LocalPosition(), (Vector3{0, 1.5f, 0}));
}

TEST_F(RotatorTest, TheRigTurnsTowardsItsTargetAndARefocusLevelsItAtOnce) {
    rotator->UpdateInput(10, 0);  // 20 degrees of yaw
    for (int i = 0; i < 120; ++i) {
        // Input changes the target alone, so the rig turns only through these calls, one per
        // frame.
        rotator->UpdateRotation();
        Step();
    }
    const Vector3 euler = rotator->transform().LocalEulerAngles();
    EXPECT_NEAR(euler.x, 18, 0.01);
    EXPECT_NEAR(euler.y, 20, 0.01);

    rotator->Refocus(false);
    // The rig is level although the refocus sets the target pitch to 18, so later updates would
    // tilt it down again.
    EXPECT_NEAR(engine::Quat::Angle(rotator->transform().LocalRotation(), engine::Quat::identity), 0, 1e-3);
    rotator->SetAngleX(-30);
    EXPECT_FLOAT_EQ(rotator->TargetAngle().x, -30);
    EXPECT_NEAR(engine::Quat::Angle(rotator->transform().LocalRotation(), engine::Quat::Euler(-30, 0, 0)), 0,
                1e-3);
}

TEST_F(RotatorTest, AFocusPointsTheLiveCameraAtTheFollowTargetFromTheViewsDistance) {
    GameObject* rig = GameObject::Create("Cameras");
    rig->SetActive(false);
    auto& cameras = rig->AddComponent<VirtualCameraControllerQXNew>();
    // Two cameras are needed because a smooth focus moves from the one in use, index 0, to the
    // other.
    for (int i = 0; i < 2; ++i) {
        GameObject* go = GameObject::Create("Virtual Camera", &rig->transform());
        cameras.cameras.emplace_back(go->AddComponent<engine::VirtualCamera>());
        go->AddComponent<engine::ThirdPersonFollow>();
    }
    rig->SetActive(true);
    rotator->cft = &GameObject::Create("Follow Target", &rotator->transform())->transform();

    rotator->Refocus(true);
    EXPECT_EQ(cameras.CurrentCameraIndex(), 1) << "a smooth focus blends from the other camera";
    EXPECT_TRUE(cameras.IsFollowing(rotator->CFT()));
    // Both cameras get the third person distance of 4, not just the one blended to.
    for (const auto& camera : cameras.cameras)
        EXPECT_FLOAT_EQ(camera->GetComponent<engine::ThirdPersonFollow>()->CameraDistance(), 4);
    EXPECT_EQ(rotator->TargetAngle(), (Vector3{18, 0, 0}));
}

}  // namespace
