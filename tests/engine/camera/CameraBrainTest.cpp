/*
 * Checks how the brain picks one live virtual camera and moves the real camera to it, by a cut or
 * a blend. Tests create virtual cameras, change which are enabled or their priority, and call
 * Step, in which the brain makes its choice and writes position and field of view. The first step
 * after a switch only starts the blend, at weight 0, so the elapsed time counts from the step
 * after it.
 */
#include <gtest/gtest.h>

#include "tests/engine/camera/CameraRigFixture.h"

namespace engine {
namespace {

class CameraBrainTest : public testing::CameraRigFixture {};

TEST_F(CameraBrainTest, SwitchingBlendsFromTheOldCameraToTheNewOverTheDefaultTime) {
    brain->SetDefaultBlend({CameraBlend::Style::Linear, 2});
    VirtualCamera& first = NewVirtualCamera("First", {0, 0, 0}, 40);
    VirtualCamera& second = NewVirtualCamera("Second", {8, 0, 0}, 80);
    // Off for the first step, so that First is live and there is something to blend from.
    second.SetEnabled(false);
    Step(1, 0.25);
    EXPECT_EQ(camera->transform().Position(), Vector3(0, 0, 0)) << "the first live camera is taken at once";

    first.SetEnabled(false);
    second.SetEnabled(true);
    Step(1, 0.25);  // the blend starts from where the camera stands
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), &second);
    EXPECT_NEAR(camera->transform().Position().x, 0, 1e-4f);

    // Four steps of 0.25 s are 1 s of the 2 s blend: x is halfway from 0 to 8, and the field of
    // view halfway from 40 to 80.
    Step(4, 0.25);  // half the blend time
    EXPECT_NEAR(camera->transform().Position().x, 4, 1e-4f);
    EXPECT_NEAR(camera->FieldOfView(), 60, 1e-3f);

    Step(4, 0.25);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(camera->transform().Position().x, 8, 1e-4f);
    EXPECT_NEAR(camera->FieldOfView(), 80, 1e-3f);
}

TEST_F(CameraBrainTest, BlendStylesShapeTheWeight) {
    struct Case {
        CameraBlend blend;
        float elapsed;
        float weight;
    };
    // Ease in and out is 3t² - 2t³: 0.5 s of 2 s is t = 0.25, giving 0.1875 - 0.03125, or 0.15625.
    // Past the end the weight stays at 1, and a cut or a blend time of 0 is complete at once.
    for (const Case& c :
         {Case{{CameraBlend::Style::Linear, 2}, 0.5f, 0.25f},
          Case{{CameraBlend::Style::EaseInOut, 2}, 0.5f, 0.15625f},
          Case{{CameraBlend::Style::EaseInOut, 2}, 1, 0.5f}, Case{{CameraBlend::Style::EaseInOut, 2}, 3, 1},
          Case{{CameraBlend::Style::Cut, 2}, 0, 1}, Case{{CameraBlend::Style::Linear, 0}, 0, 1}}) {
        EXPECT_FLOAT_EQ(c.blend.Weight(c.elapsed), c.weight)
            << "style " << static_cast<int>(c.blend.style) << " at " << c.elapsed;
    }
}

TEST_F(CameraBrainTest, ASwitchDuringABlendStartsFromTheBlendedPose) {
    brain->SetDefaultBlend({CameraBlend::Style::Linear, 2});
    VirtualCamera& a = NewVirtualCamera("A", {0, 0, 0});
    VirtualCamera& b = NewVirtualCamera("B", {8, 0, 0});
    b.SetEnabled(false);
    Step(1, 0.25);
    a.SetEnabled(false);
    b.SetEnabled(true);
    // One step to start the blend and four to bring it to 1 s of 2 s.
    Step(5, 0.25);  // a half-way between A and B
    ASSERT_NEAR(camera->transform().Position().x, 4, 1e-4f);

    b.SetEnabled(false);
    a.SetEnabled(true);
    // The new blend starts from x = 4, where the camera stands, not from B at 8. Half the blend
    // time later it is halfway from 4 to 0, which is the 2 expected below.
    Step(1, 0.25);
    EXPECT_NEAR(camera->transform().Position().x, 4, 1e-4f) << "no jump back to B";
    Step(4, 0.25);
    EXPECT_NEAR(camera->transform().Position().x, 2, 1e-4f);
}

TEST_F(CameraBrainTest, ExactlyOneCameraIsLiveByPriorityThenLatestEnabled) {
    // Cuts let each position be checked after a single step.
    brain->SetDefaultBlend({CameraBlend::Style::Cut, 0});
    VirtualCamera& low = NewVirtualCamera("Low", {1, 0, 0});
    VirtualCamera& high = NewVirtualCamera("High", {2, 0, 0});
    VirtualCamera& rival = NewVirtualCamera("Rival", {3, 0, 0});
    low.SetPriority(5);
    high.SetPriority(20);
    rival.SetPriority(20);
    rival.SetEnabled(false);
    // Adds up the three flags as 0 or 1, so a total of 1 means exactly one is live.
    auto liveCount = [&] { return low.IsLive() + high.IsLive() + rival.IsLive(); };

    Step();
    EXPECT_TRUE(high.IsLive());
    EXPECT_EQ(camera->transform().Position().x, 2);

    rival.SetEnabled(true);
    Step();
    EXPECT_TRUE(rival.IsLive()) << "the most recently enabled of equal priority";
    EXPECT_EQ(liveCount(), 1);

    // One camera leaves by its component and the other by its whole object; either way it no
    // longer competes, and the lower priority takes over.
    high.SetEnabled(false);
    rival.gameObject().SetActive(false);
    Step();
    EXPECT_TRUE(low.IsLive());
    EXPECT_EQ(liveCount(), 1);
    EXPECT_EQ(camera->transform().Position().x, 1);
}

TEST_F(CameraBrainTest, ReenablingTheOnlyCameraDoesNotBlend) {
    VirtualCamera& only = NewVirtualCamera("Only", {0, 1, 0});
    Step();
    // Both changes fall between two steps, so the brain finds the same camera live as before and
    // has no switch to blend.
    only.SetEnabled(false);
    only.SetEnabled(true);
    Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), &only);
}

TEST_F(CameraBrainTest, AimsAtTheLookAtTargetWithoutABody) {
    VirtualCamera& vcam = NewVirtualCamera("Watcher", {0, 0, 0});
    GameObject* target = GameObject::Create("Target");
    target->transform().SetPosition({5, 0, 5});
    vcam.SetLookAt(&target->transform());
    Step();

    // The target lies equally far along x and z, so the unit direction has √0.5, about 0.707, on
    // each.
    Vector3 forward = camera->transform().Forward();
    EXPECT_NEAR(forward.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(forward.z, std::sqrt(0.5f), 1e-4f);
}

}  // namespace
}  // namespace engine
