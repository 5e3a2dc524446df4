/*
 * Checks that arm IK is laid over the animated pose of the current frame and leaves nothing behind
 * in the next. The fixture puts animator, rig and IK solver on one character that loops a run
 * clip. After a step, the rig's bones show the final result while the animator's pose still shows
 * the clip alone, so comparing the two tells which bones IK has moved.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/ik/BipedIK.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

constexpr const char* running = R"({
  "parameters": [],
  "layers": [{"name": "Base", "defaultState": "Run",
    "states": [{"name": "Run", "length": 0.6, "loop": true, "motion": "Run"}]}]
})";

class HumanoidRigIKTest : public testing::EngineWith<AnimatorSystem> {
protected:
    HumanoidRigIKTest() {
        character = GameObject::Create("Runner");
        // Away from the origin, so mixing up model space and world space would show in the
        // distances.
        character->transform().SetPosition({1, 0, 2});
        animator = &character->AddComponent<Animator>();
        animator->SetController(AnimatorController::Parse(running, "running"));
        rig = &character->AddComponent<HumanoidRig>();
        ik = &character->AddComponent<BipedIK>();
        ik->SetLimbs(*rig);
    }

    // Where the animator puts a bone this frame.
    Vector3 Animated(HumanBone bone) const {
        // Goes through the animator's pose, not the rig's bones, because the right hand's bone
        // already carries the IK result.
        return character->transform().TransformPoint(animator->Pose().ModelSpace(bone).position);
    }

    GameObject* character;
    Animator* animator;
    HumanoidRig* rig;
    BipedIK* ik;
};

TEST_F(HumanoidRigIKTest, IKAdjustsEachFramesPoseAndLetsGoWhenWeightIsZero) {
    // In front of the chest, within the arm's reach from any running pose.
    const Vector3 target = character->transform().TransformPoint({0.25f, 1.3f, 0.3f});
    IKEffector& hand = ik->Effector(BipedLimb::RightArm);
    hand.position = target;
    hand.positionWeight = 1;

    for (int frame = 0; frame < 20; ++frame) {
        Step();
        SCOPED_TRACE(frame);
        // The pose came first this frame (the other limbs and the head show it), then IK.
        EXPECT_LT(Vec3::Distance(rig->Bone(HumanBone::RightHand)->Position(), target), 1e-3f);
        EXPECT_LT(Vec3::Distance(rig->Bone(HumanBone::LeftHand)->Position(), Animated(HumanBone::LeftHand)),
                  1e-4f);
        EXPECT_LT(Vec3::Distance(rig->Bone(HumanBone::Head)->Position(), Animated(HumanBone::Head)), 1e-4f);
    }

    // One step has to be enough: a hand still near the target would mean IK had built on its own
    // earlier output.
    hand.positionWeight = 0;
    Step();
    EXPECT_LT(Vec3::Distance(rig->Bone(HumanBone::RightHand)->Position(), Animated(HumanBone::RightHand)),
              1e-4f);
}

}  // namespace
}  // namespace engine
