/*
 * Steps small scenes and checks components that write to a light or a transform every frame. The
 * first test samples two flickering sibling lights over many frames, beside one whose range is a
 * single value. The second moves a camera and a target, then expects the followers to match after
 * one step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/core/GamePlay/FlickingLightNew.h"
#include "game/core/GamePlay/FollowCameraObjectQXNew.h"
#include "game/core/GamePlay/FollowTransformObjectQXNew.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using LightAndFollowersTest = engine::testing::EngineFixture;

TEST_F(LightAndFollowersTest, AFlickeringLightStaysWithinItsRangeAndNeighboursDiffer) {
    GameObject& lamps = *GameObject::Create("Lamps");
    auto& first = GameObject::Create("First", &lamps.transform())->AddComponent<engine::Light>();
    auto& second = GameObject::Create("Second", &lamps.transform())->AddComponent<engine::Light>();
    first.gameObject().AddComponent<FlickingLightNew>();
    second.gameObject().AddComponent<FlickingLightNew>();
    auto& steady = GameObject::Create("Steady")->AddComponent<engine::Light>();
    auto& steadyFlicker = steady.gameObject().AddComponent<FlickingLightNew>();
    // With both ends equal there is no room to flicker, so this light must read 1.5 in every
    // frame.
    steadyFlicker.minIntensity = steadyFlicker.maxIntensity = 1.5f;

    int differ = 0;
    // Each starts at the opposite end of the expected range of 0.5 to 2, so the first samples pull
    // them towards the real extremes.
    float lowest = 2, highest = 0.5f;
    for (int frame = 0; frame < 120; ++frame) {
        Step(1, 0.05);
        lowest = std::min(lowest, first.Intensity());
        highest = std::max(highest, first.Intensity());
        if (first.Intensity() != second.Intensity()) ++differ;
        EXPECT_FLOAT_EQ(steady.Intensity(), 1.5f);
    }
    EXPECT_GE(lowest, 0.5f);
    EXPECT_LE(highest, 2);
    EXPECT_LT(lowest, highest) << "it flickers";
    // Two lights may meet by chance in a few of the 120 frames, so not every frame is required to
    // differ.
    EXPECT_GT(differ, 100);
}

TEST_F(LightAndFollowersTest, FollowersCopyTheMainCameraTurnAndAnotherObjectsPosition) {
    GameObject& view = *GameObject::Create("View");
    // The billboard is given no reference to the camera; the tag is what makes this one the main
    // camera.
    view.SetTag("MainCamera");
    view.AddComponent<engine::Camera>();
    GameObject& target = *GameObject::Create("Target");
    auto& billboard = GameObject::Create("Billboard")->AddComponent<FollowCameraObjectQXNew>();
    auto& follower = GameObject::Create("Follower")->AddComponent<FollowTransformObjectQXNew>();
    follower.followTransform = target.transform();

    view.transform().SetRotation(engine::Quat::Euler({10, 45, 0}));
    target.transform().SetPosition({1, 2, 3});
    Step();
    // Compared as an angle with a small tolerance, since rotations carry rounding; the position is
    // a plain copy and has to match exactly.
    EXPECT_LT(engine::Quat::Angle(billboard.transform().Rotation(), view.transform().Rotation()), 0.01f);
    EXPECT_EQ(follower.transform().Position(), (engine::Vector3{1, 2, 3}));
}

}  // namespace
