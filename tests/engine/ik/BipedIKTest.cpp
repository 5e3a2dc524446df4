/*
 * Poses a figure made of bare transforms and checks where its hands and feet end up. One test
 * calls the two-bone solver directly; the others set goals on a component and let Step do the
 * solving. No animation is added, so the positions set in the constructor stand in for the
 * animated pose. Results are judged by world positions and rotations of the bones, mostly with a
 * small tolerance.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ik/BipedIK.h"
#include "engine/ik/GrounderIK.h"
#include "engine/ik/TwoBoneIK.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VectorAsserts.h"

namespace engine {
namespace {

using testing::ExpectNear;

// A figure facing +Z with one slightly bent arm and two slightly bent legs.
class BipedIKTest : public testing::EngineWith<PhysicsWorld, AnimatorSystem> {
protected:
    BipedIKTest() {
        hero = GameObject::Create("Hero");
        ik = &hero->AddComponent<BipedIK>();
        Transform* hips = Bone("Hips", hero->transform(), {0, 1, 0});
        shoulder = Bone("RightUpperArm", hero->transform(), {0.2f, 1.5f, 0});
        // The offset of 0.03 bends the elbow backwards, and the knees below get the same offset
        // forwards, so no limb starts out straight.
        elbow = Bone("RightLowerArm", *shoulder, {0.2f, 1.2f, -0.03f});
        hand = Bone("RightHand", *elbow, {0.2f, 0.95f, 0});
        ik->SetLimb(BipedLimb::RightArm, shoulder, elbow, hand);
        // Side -1 is the left leg at x = -0.1, and side 1 the right leg at x = 0.1.
        for (float side : {-1.0f, 1.0f}) {
            Transform* hip = Bone("UpperLeg", *hips, {0.1f * side, 0.9f, 0});
            Transform* knee = Bone("LowerLeg", *hip, {0.1f * side, 0.5f, 0.03f});
            Transform* foot = Bone("Foot", *knee, {0.1f * side, 0.1f, 0});
            ik->SetLimb(side < 0 ? BipedLimb::LeftLeg : BipedLimb::RightLeg, hip, knee, foot);
            (side < 0 ? leftFoot : rightFoot) = foot;
        }
    }

    // A 0.1 x 1 x 1 block of scenery, sized before it joins the physics world.
    static void Block(Vector3 position, Quaternion rotation) {
        GameObject* block = GameObject::Create("Block");
        block->SetActive(false);
        block->transform().SetPositionAndRotation(position, rotation);
        block->AddComponent<BoxCollider>().SetSize({0.1f, 1, 1});
        block->SetActive(true);
    }

    // Positions are in world space, so a parent must be placed before its children: moving it
    // later would carry them along.
    static Transform* Bone(const char* name, Transform& parent, Vector3 position) {
        Transform& t = GameObject::Create(name, &parent)->transform();
        t.SetPosition(position);
        return &t;
    }

    GameObject* hero;
    BipedIK* ik;
    Transform *shoulder, *elbow, *hand, *leftFoot, *rightFoot;
};

TEST_F(BipedIKTest, TwoBoneChainsReachWhatTheyCanAndPointAtTheRest) {
    // Measured before any solving, because the solver may turn the bones but must not stretch
    // them.
    const float upperLength = Vec3::Distance(shoulder->Position(), elbow->Position());
    const float lowerLength = Vec3::Distance(elbow->Position(), hand->Position());
    const Vector3 root = shoulder->Position();
    struct Case {
        const char* name;
        Vector3 target;
        bool reachable;
    };
    // The bones are about 0.302 and 0.252 long, so the hand reaches distances between 0.050 and
    // 0.553 from the shoulder. The first three targets lie at about 0.361, 0.112 and 0.424, the
    // last one at 2. The arm isn't reset in between, so each case starts from the pose the one
    // before it left.
    for (const Case& c : {Case{"forward", root + Vector3(0, -0.2f, 0.3f), true},
                          Case{"folded close", root + Vector3(0, -0.1f, 0.05f), true},
                          Case{"overhead", root + Vector3(0.1f, 0.4f, 0.1f), true},
                          Case{"out of reach", root + Vector3(0, 0, 2), false}}) {
        SCOPED_TRACE(c.name);
        SolveTwoBoneIK(*shoulder, *elbow, *hand, c.target, Vec3::back);
        EXPECT_NEAR(Vec3::Distance(shoulder->Position(), elbow->Position()), upperLength, 1e-4f);
        EXPECT_NEAR(Vec3::Distance(elbow->Position(), hand->Position()), lowerLength, 1e-4f);
        if (c.reachable) {
            ExpectNear(hand->Position(), c.target);
        } else {
            Vector3 direction = Vec3::Normalized(c.target - root);
            // For the target at distance 2 the arm is stretched out fully, which puts the hand
            // about 0.553 from the shoulder along +Z.
            ExpectNear(hand->Position(), root + direction * (upperLength + lowerLength));
        }
    }
}

TEST_F(BipedIKTest, HandEffectorWeightsBlendFromTheAnimatedPose) {
    const Vector3 animated = hand->Position();
    IKEffector& effector = ik->Effector(BipedLimb::RightArm);
    effector.position = {0.3f, 1.3f, 0.3f};
    effector.rotation = Quat::Euler(0, 90, 0);

    Step();
    ExpectNear(hand->Position(), animated);  // weight 0 leaves the pose

    effector.positionWeight = 0.5f;
    Step();
    // Half weight takes the hand from (0.2, 0.95, 0) to the midpoint (0.25, 1.125, 0.15), which is
    // also within reach.
    ExpectNear(hand->Position(), Vec3::Lerp(animated, effector.position, 0.5f));

    effector.positionWeight = effector.rotationWeight = 1;
    for (int frame = 0; frame < 3; ++frame) {  // solving an already solved pose changes nothing
        Step();
        ExpectNear(hand->Position(), effector.position);
        EXPECT_LT(Quat::Angle(hand->Rotation(), effector.rotation), 0.1f);
        // The middle between shoulder and target is at z = 0.15; an elbow bent the wrong way would
        // lie in front of it.
        EXPECT_LT(elbow->Position().z, (shoulder->Position().z + effector.position.z) / 2)
            << "the elbow still bends back";
    }
}

TEST_F(BipedIKTest, ACopiedCharacterMovesItsOwnBones) {
    const Vector3 animated = hand->Position();
    // The copy stands 5 along X, and its goal is moved by as much. If its limbs still pointed at
    // the original's bones, the original hand would move instead.
    GameObject* copy = Instantiate(*hero, Vector3{5, 0, 0}, Quat::identity);
    IKEffector& effector = copy->GetComponent<BipedIK>()->Effector(BipedLimb::RightArm);
    effector.position = {5.3f, 1.3f, 0.3f};
    effector.positionWeight = 1;
    Step();

    ExpectNear(hand->Position(), animated);
    ExpectNear(copy->GetComponent<BipedIK>()->LimbEnd(BipedLimb::RightArm)->Position(), effector.position);
}

TEST_F(BipedIKTest, GrounderPlantsFeetOnUnevenGroundAndLetsGoWhenSwitchedOff) {
    // A step 0.2 high under the left foot; under the right one a ramp tilted towards -Z whose top
    // passes y = 0.05 below the foot.
    const Quaternion tilt = Quat::Euler(-10, 0, 0);
    // A block is 1 high, so a centre at 0.2 - 0.5 = -0.3 puts its top at y = 0.2. In X it covers
    // -0.15 to -0.05, which keeps it away from the right foot.
    Block({-0.1f, 0.2f - 0.5f, 0}, Quat::identity);
    // Going half the height down along the tilted axis, and not straight down, puts the middle of
    // the top face exactly at (0.1, 0.05, 0).
    Block(Vector3{0.1f, 0.05f, 0} - tilt * Vector3{0, 0.5f, 0}, tilt);
    auto& grounder = hero->AddComponent<GrounderIK>();
    grounder.SetFootHeight(0.1f);
    const Quaternion animatedFoot = rightFoot->Rotation();

    Step();
    // Ground height plus foot height: 0.2 + 0.1 = 0.3 here and 0.05 + 0.1 = 0.15 for the right
    // foot.
    EXPECT_NEAR(leftFoot->Position().y, 0.3f, 1e-3f);
    // Ray hits on a tilted box carry a little of the physics engine's contact tolerance.
    EXPECT_NEAR(rightFoot->Position().y, 0.15f, 5e-3f);
    ExpectNear(rightFoot->Rotation() * Vec3::up, tilt * Vec3::up, 0.03f);

    // The feet are put back by hand, as an animation would do each frame. The next step must then
    // leave them there, though the blocks are still in place.
    grounder.SetEnabled(false);
    leftFoot->SetPosition({-0.1f, 0.1f, 0});
    rightFoot->SetRotation(animatedFoot);
    Step();
    EXPECT_NEAR(leftFoot->Position().y, 0.1f, 1e-3f);
    ExpectNear(rightFoot->Rotation() * Vec3::up, Vec3::up);
}

}  // namespace
}  // namespace engine
