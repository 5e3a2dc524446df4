/*
 * Checks that a humanoid rig puts a character's bones where its animator's pose says, both for
 * bones the rig makes itself and for bones already in the scene. Each test builds a character,
 * adds the rig, advances frames with Step and then compares world positions and rotations with the
 * pose read from the Animator. Posing happens during those frames, so a comparison has to follow a
 * Step.
 */
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/HumanoidRig.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

constexpr const char* running = R"({
  "parameters": [],
  "layers": [{"name": "Base", "defaultState": "Run",
    "states": [{"name": "Run", "length": 0.6, "loop": true, "motion": "Run"}]}]
})";

// The cast checks nothing: it relies on the bones being numbered from 0 without gaps, so pass only
// indexes below HumanBoneCount.
HumanBone Nth(int i) {
    return static_cast<HumanBone>(i);
}

class HumanoidRigTest : public testing::EngineWith<AnimatorSystem> {
protected:
    // A character turned and moved off the origin, so that bones must follow its transform.
    GameObject* Character(const char* name = "Runner") {
        // The rig is left for the test to add, because the tests differ in whether the bones exist
        // before it or after it.
        GameObject* character = GameObject::Create(name);
        character->transform().SetPositionAndRotation({3, 0, -2}, Quat::Euler(0, 90, 0));
        character->AddComponent<Animator>().SetController(AnimatorController::Parse(running, "running"));
        return character;
    }

    // Every bound bone where the character's animator poses it this frame.
    static void ExpectPosed(const GameObject& character) {
        const Transform& root = character.transform();
        // The character must already carry both a HumanoidRig and an Animator, as neither pointer
        // is tested here.
        HumanoidRig& rig = *character.GetComponent<HumanoidRig>();
        const HumanoidPose& pose = character.GetComponent<Animator>()->Pose();
        for (int i = 0; i < HumanBoneCount; ++i) {
            const Transform* bone = rig.Bone(Nth(i));
            // Skipping unbound bones lets the character without hands use this check too. A test
            // that needs a certain bone bound has to assert that itself.
            if (!bone) continue;
            SCOPED_TRACE(std::string(HumanBoneName(Nth(i))));
            BoneTransform model = pose.ModelSpace(Nth(i));
            // Model space is relative to the character's root, so the root is applied last. A
            // model point at (0, 1, 0) is expected at (3, 1, -2) in the world.
            Vector3 expected = root.TransformPoint(model.position);
            EXPECT_LT(Vec3::Distance(bone->Position(), expected), 1e-4f);
            EXPECT_LT(Quat::Angle(bone->Rotation(), root.Rotation() * model.rotation), 0.05f);
        }
    }
};

TEST_F(HumanoidRigTest, CharacterWithoutBonesGetsADrawnFigurePosedEveryFrame) {
    GameObject* character = Character();
    auto& rig = character->AddComponent<HumanoidRig>();

    // No Step has run yet, so the generated bones must be available as soon as the rig has been
    // added.
    for (int i = 0; i < HumanBoneCount; ++i) {
        SCOPED_TRACE(std::string(HumanBoneName(Nth(i))));
        Transform* bone = rig.Bone(Nth(i));
        ASSERT_NE(bone, nullptr);
        EXPECT_EQ(bone->gameObject().Name(), HumanBoneName(Nth(i)));
        // Hips is the top of the bone tree: it hangs from the character itself, and ParentBone is
        // not asked about it.
        Transform* parent =
            Nth(i) == HumanBone::Hips ? &character->transform() : rig.Bone(ParentBone(Nth(i)));
        EXPECT_EQ(bone->Parent(), parent);
        // The shape hangs below the bone so that its scale stays off the bones further down.
        auto* shape = bone->gameObject().GetComponentInChildren<MeshRenderer>();
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->transform().Parent(), bone);
        EXPECT_NE(shape->GetComponent<MeshFilter>()->GetMesh(), nullptr);
    }

    Step(5);
    ExpectPosed(*character);
    // Matching the pose would also succeed with a pose that stands still, so the hand must be seen
    // to move between the two checks.
    Vector3 handBefore = rig.Bone(HumanBone::LeftHand)->Position();
    Step(10);
    ExpectPosed(*character);
    EXPECT_GT(Vec3::Distance(rig.Bone(HumanBone::LeftHand)->Position(), handBefore), 0.05f);
}

TEST_F(HumanoidRigTest, AuthoredBonesAreKeptWhateverTheirNesting) {
    GameObject* character = Character();
    // Added before its bones exist, as a scene file lists the character first.
    auto& rig = character->AddComponent<HumanoidRig>();
    // Bones side by side under one armature object, not nested as the pose is, and no hands.
    Transform& armature = GameObject::Create("Armature", &character->transform())->transform();
    // Bones are recognised by name, so these objects carry exactly the names the rig looks for.
    for (int i = 0; i < HumanBoneCount; ++i) {
        if (Nth(i) != HumanBone::LeftHand && Nth(i) != HumanBone::RightHand)
            GameObject::Create(std::string(HumanBoneName(Nth(i))), &armature);
    }
    // The capture has to exist before the Step, since the rig looks for its bones, and warns of
    // missing ones, only once frames run.
    LogCapture log;
    Step(7);

    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LeftHand, RightHand"));
    EXPECT_EQ(rig.Bone(HumanBone::LeftHand), nullptr);
    EXPECT_EQ(rig.Bone(HumanBone::Head)->Parent(), &armature);
    // One authored skeleton is enough to stop the rig from drawing its own figure, even for the
    // two hands it could not find.
    EXPECT_TRUE(character->GetComponentsInChildren<MeshRenderer>().empty());
    ExpectPosed(*character);
}

TEST_F(HumanoidRigTest, CopiedCharacterPosesItsOwnBones) {
    GameObject* original = Character();
    original->AddComponent<HumanoidRig>();
    // The original already has its generated figure when it is copied, so the copy receives those
    // bones as ordinary children.
    Step(3);
    Vector3 originalHead = original->GetComponent<HumanoidRig>()->Bone(HumanBone::Head)->Position();

    GameObject* copy = Instantiate(*original, Vector3{-4, 0, 5}, Quat::Euler(0, -30, 0));
    HumanoidRig& rig = *copy->GetComponent<HumanoidRig>();
    // A count of 2 would mean the copy had built a second figure beside the bones it was given.
    int heads = 0;
    for (auto* renderer : copy->GetComponentsInChildren<MeshRenderer>())
        heads += renderer->transform().Parent()->gameObject().Name() == "Head";
    EXPECT_EQ(heads, 1);
    // If the copied rig still referred to the original's bones, it would animate the wrong
    // character.
    for (int i = 0; i < HumanBoneCount; ++i)
        EXPECT_TRUE(rig.Bone(Nth(i))->IsChildOf(copy->transform())) << HumanBoneName(Nth(i));

    // Paused originals keep their place while the copy runs on.
    original->GetComponent<Animator>()->SetEnabled(false);
    Step(4);
    ExpectPosed(*copy);
    // Compared exactly, without a tolerance: nothing may write to the paused original at all.
    EXPECT_EQ(original->GetComponent<HumanoidRig>()->Bone(HumanBone::Head)->Position(), originalHead);
}

TEST_F(HumanoidRigTest, BonesAreLeftAloneWhileTheRigOrTheAnimatorIsOff) {
    for (bool rigOff : {true, false}) {
        SCOPED_TRACE(rigOff ? "rig off" : "animator off");
        GameObject* character = Character();
        auto& rig = character->AddComponent<HumanoidRig>();
        // The rig is posing the bones before it is switched off, so the test covers stopping and
        // not merely never having started.
        Step(2);
        if (rigOff)
            rig.SetEnabled(false);
        else
            character->GetComponent<Animator>()->SetEnabled(false);
        Transform& head = *rig.Bone(HumanBone::Head);
        // Ten units up is far from any running pose, so a single write by the rig would show.
        head.SetPosition({0, 10, 0});
        Step(3);
        EXPECT_LT(Vec3::Distance(head.Position(), {0, 10, 0}), 1e-5f);
        Destroy(character);
        Step();
    }
}

}  // namespace
}  // namespace engine
