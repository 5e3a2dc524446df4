/*
 * Fires the left grab arm at boxes on the crosshair ray and follows the hand out, through a
 * target's routine and back to its slot. TestTarget counts the calls it gets and decides whether
 * it accepts and for how long it holds the hand, so timing and order can be read from its
 * counters. Further tests take hands off in mid-shot, restore saved hands, replace them through
 * the equip animation and remove them with the debug keys. Time moves only through the Step
 * helpers, so the frame counts here are exact.
 */
#include "game/player/GrabPack/GrabArmNew.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/player/GrabPack/HandColliderNew.h"
#include "tests/game/player/GrabPack/GrabPackFixture.h"
#include "tests/support/VectorAsserts.h"

namespace {

using engine::Vector3;
using grabpack_testing::FireDistance;
using grabpack_testing::GrabPackFixture;
using grabpack_testing::Spark;

// A target that accepts while `accepts`, holds the hand for `holdFrames` frames and counts.
class TestTarget : public HandColliderNew {
public:
    // The arm asks at firing and again on landing, so a test may change this during the flight.
    bool accepts = true;
    int holdFrames = 3;
    int prepared = 0, interactions = 0, finished = 0;

    bool CanInteract(GrabArmNew&) override { return accepts; }
    void Prepare(GrabArmNew&, const engine::RaycastHit&) override { ++prepared; }
    // Each pass of the loop waits one frame, so 30 holds the hand for half a second at 60 frames
    // per second and 0 ends at once.
    engine::Routine IEOnInteract(GrabArmNew&, engine::RaycastHit) override {
        ++interactions;
        for (int i = 0; i < holdFrames; ++i)
            co_await engine::NextFrame{};
    }
    // Counts and then passes the call on, so the base class still does its own work at the end of
    // an interaction.
    void OnFinishInteraction(GrabArmNew& arm) override {
        ++finished;
        HandColliderNew::OnFinishInteraction(arm);
    }
};

// Keeps the hand's position with the greatest z. It samples in LateUpdate, and the starting z of
// -1000 lets the first sample win.
class HandTracker : public engine::Behaviour {
public:
    engine::Ref<GrabArmNew> arm;
    Vector3 farthest{0, 0, -1000};
    void LateUpdate() override {
        const Vector3 at = arm->hand->transform().Position();
        if (at.z > farthest.z) farthest = at;
    }
};

class GrabArmTest : public GrabPackFixture {
protected:
    // A box with a target on it. The action point is a child of the box, so destroying the box
    // takes it along.
    TestTarget& Target(float z) {
        engine::GameObject& box = Obstacle("Target", z);
        auto& target = box.AddComponent<TestTarget>();
        target.InteractState = HandAnimationState::Grab;
        target.actionPoint = &engine::GameObject::Create("Action point", &box.transform())->transform();
        return target;
    }
    // Needs a hand on the arm: after UnequipHand the reference is empty and must not be followed.
    GrabHandNew& LeftHand() const { return *Left().hand; }
    // The farthest the arm's hand got before its shot ended. Read after the frame's tweens and
    // before the return's first step.
    Vector3 FarthestPoint(GrabArmNew& arm) {
        auto& tracker = engine::GameObject::Create("Tracker")->AddComponent<HandTracker>();
        tracker.arm = &arm;
        StepUntilBack(arm);
        engine::Destroy(&tracker.gameObject());
        return tracker.farthest;
    }
};

TEST_F(GrabArmTest, ShotsEndAtTheirTargetAndTheHandComesBackToItsSlot) {
    struct Case {
        const char* name;
        std::optional<float> boxAt;  // none: nothing on the ray
        bool target;                 // the box is a hand target
        bool accepts;
        float farthestZ;
        int effects, interactions;
    };
    // The ray runs along x = 0 while the reach is measured from the arm, 0.3 to the side. The end
    // of the reach is therefore at z = sqrt(100 - 0.09), about 9.995, and not at 10.
    const float sphere = std::sqrt(FireDistance * FireDistance - 0.3f * 0.3f);  // from the arm at x = -0.3
    // A box at 5 is 0.2 deep, so its near face is at 4.9. Accepted or refused, the hand stops
    // there; the effect and the interaction tell the cases apart.
    const Case cases[] = {
        {"nothing hit: the edge of the reach, no effect", std::nullopt, false, false, sphere, 0, 0},
        {"an obstacle: its face, an effect", 5.0f, false, false, 4.9f, 1, 0},
        {"a target that accepts: it interacts, no effect", 5.0f, true, true, 4.9f, 0, 1},
        {"a target that refuses: an obstacle like any other", 5.0f, true, false, 4.9f, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is static and would otherwise carry the effects of the previous case into
        // this one.
        Spark::spawned = 0;
        engine::GameObject* box = nullptr;
        TestTarget* target = nullptr;
        if (c.boxAt) {
            if (c.target) {
                target = &Target(*c.boxAt);
                target->accepts = c.accepts;
                box = &target->gameObject();
            } else {
                box = &Obstacle("Wall", *c.boxAt);
            }
        }
        InitWithHands();
        Step();
        Left().Fire();
        EXPECT_TRUE(Left().isFiring);
        // In flight the hand hangs under the hands root instead of its slot. It has to be back
        // under the slot, at local zero, once the shot is over.
        EXPECT_EQ(LeftHand().transform().Parent(), root);
        EXPECT_NEAR(FarthestPoint(Left()).z, c.farthestZ, 0.02f);
        EXPECT_FALSE(Left().isFiring);
        EXPECT_EQ(LeftHand().transform().Parent(), Left().handSlot.Get());
        engine::testing::ExpectNear(LeftHand().transform().LocalPosition(), engine::Vec3::zero);
        EXPECT_EQ(Spark::spawned, c.effects);
        if (target) {
            // Prepare is called for an accepting target alone; one that refuses at firing hears
            // nothing more of the shot.
            EXPECT_EQ(target->prepared, c.accepts ? 1 : 0);
            EXPECT_EQ(target->interactions, c.interactions);
        }
        if (box) engine::Destroy(box);
        // A frame for the destroyed box to go before the next case puts its own in the same place.
        Step();
    }
}

TEST_F(GrabArmTest, AnAcceptedTargetGetsTheHandInItsStateAndKeepsItUntilItsRoutineEnds) {
    TestTarget& target = Target(5);
    target.holdFrames = 30;
    target.timeWaitFinish = 0.5f;
    InitWithHands();
    Step();
    Left().Fire();
    // Waits for the landing itself, so the test does not depend on the hand's speed.
    while (target.interactions == 0)
        Step();
    EXPECT_EQ(LeftHand().Animator()->CurrentState(), HandAnimationState::Grab);
    // 36 frames: 30 for the routine and 6 of the 30 that timeWaitFinish adds. The following 0.5 s
    // brings the total to 66, past the 60 at which the target has to be finished.
    StepSeconds(0.6);  // the routine's 30 frames, then part of the wait
    EXPECT_TRUE(Left().isFiring);
    EXPECT_EQ(target.finished, 0);
    StepSeconds(0.5);
    EXPECT_EQ(target.finished, 1);
    StepUntilBack(Left());
    EXPECT_FALSE(Left().isFiring);
    EXPECT_EQ(LeftHand().Animator()->CurrentState(), HandAnimationState::Idle);
}

TEST_F(GrabArmTest, ATargetThatStopsAcceptingDuringTheFlightIsOnlyHit) {
    TestTarget& target = Target(5);
    InitWithHands();
    Step();
    Left().Fire();
    EXPECT_EQ(target.prepared, 1);
    // Prepare has already run by now, so this shows that acceptance at firing is not binding: the
    // answer on landing decides, and the shot ends with a hit effect like one at a wall.
    target.accepts = false;  // say another arm took what it offered
    StepUntilBack(Left());
    EXPECT_EQ(target.interactions, 0);
    EXPECT_EQ(Spark::spawned, 1);
}

TEST_F(GrabArmTest, ATargetCanSteerTheLandingToItsActionPoint) {
    TestTarget& target = Target(5);
    target.needFollowPointPosition = true;
    target.needFollowPointRotation = true;
    // The point lies off the ray and in front of the face at 4.9, so the hand can only get there
    // by following it.
    target.actionPoint->SetPosition({1, 1, 4});
    target.actionPoint->SetRotation(engine::Quat::Euler({0, 90, 0}));
    // Two seconds of holding keep the hand in place while its position and rotation are compared.
    target.holdFrames = 120;
    InitWithHands();
    Step();
    Left().Fire();
    while (target.interactions == 0)
        Step();
    engine::testing::ExpectNear(LeftHand().transform().Position(), {1, 1, 4});
    engine::testing::ExpectNear(LeftHand().transform().EulerAngles(), {0, 90, 0});
}

TEST_F(GrabArmTest, ASecondFireBeforeTheHandIsBackDoesNothing) {
    TestTarget& target = Target(5);
    InitWithHands();
    Step();
    Left().Fire();
    // Three frames leave the hand on its way out. If the second Fire had any effect on the flight,
    // z would not simply go on growing.
    Step(3);
    const Vector3 midway = LeftHand().transform().Position();
    Left().Fire();
    Step();
    EXPECT_GT(LeftHand().transform().Position().z, midway.z);  // still on its first flight
    StepUntilBack(Left());
    // The ignored shot must not reach the target in any form, so preparation is counted as well as
    // interaction.
    EXPECT_EQ(target.prepared, 1);
    EXPECT_EQ(target.interactions, 1);
    Left().Fire();  // back: fires again
    StepUntilBack(Left());
    EXPECT_EQ(target.interactions, 2);
}

TEST_F(GrabArmTest, AStickingTargetKeepsTheHandOnItsMovingPointUntilTheEnd) {
    TestTarget& target = Target(5);
    target.stickHand = true;
    // The hold has to outlast the 50 frames of the loop below, or the hand would leave the point
    // before the last comparison.
    target.holdFrames = 60;
    InitWithHands();
    Step();
    Left().Fire();
    while (target.interactions == 0)
        Step();
    for (int i = 0; i < 50; ++i) {
        // Moves the point by 0.02 before each step and expects the hand on it after that same
        // step, so a lag of even one frame would show. The last x is 0.98.
        target.actionPoint->SetPosition({0.02f * i, 1, 4});
        Step();
        engine::testing::ExpectNear(LeftHand().transform().Position(), {0.02f * i, 1, 4});
    }
    StepUntilBack(Left());
    EXPECT_EQ(LeftHand().transform().Parent(), Left().handSlot.Get());
}

TEST_F(GrabArmTest, AFinishSoonTargetLetsTheHandGoEarlyAndEndsTwice) {
    TestTarget& target = Target(5);
    target.finishSoon = true;
    target.timeFinishSoon = 0.2f;
    // The routine lasts 2 s, far longer than the release at 0.2 s. The hand is back while the
    // routine still runs, and that gap separates the two finishes.
    target.holdFrames = 120;
    InitWithHands();
    Step();
    Left().Fire();
    while (target.interactions == 0)
        Step();
    StepSeconds(0.25);
    EXPECT_EQ(target.finished, 1);  // released
    StepUntilBack(Left());
    EXPECT_FALSE(Left().isFiring);
    EXPECT_EQ(target.finished, 1);
    // Runs past the end of the 120-frame routine. Its late finish must not disturb an arm that has
    // been free for some time.
    StepSeconds(2);
    EXPECT_EQ(target.finished, 2);  // and the end of its routine
    EXPECT_FALSE(Left().isFiring);
}

TEST_F(GrabArmTest, TakenOffMidShotTheArmForgetsTheShotAndFiresItsNextHand) {
    TestTarget& target = Target(5);
    target.holdFrames = 60;
    for (const bool inFlight : {true, false}) {
        SCOPED_TRACE(inFlight ? "hand in flight" : "hand held by a target");
        InitWithHands();
        Step();
        // Both passes share one target, so the count of the earlier pass has to go before this
        // shot.
        target.interactions = 0;
        Left().Fire();
        // After 3 frames the hand is still flying; after 20 it has landed and is inside the
        // 60-frame hold. The assertion below confirms which of the two was caught.
        Step(inFlight ? 3 : 20);
        ASSERT_EQ(target.interactions, inFlight ? 0 : 1);
        // Taken before UnequipHand, which empties the arm's reference. The old hand is then
        // watched through this pointer to see that no leftover movement drags it along.
        GrabHandNew* old = Left().hand.Get();
        const Vector3 where = old->transform().Position();
        Left().UnequipHand();
        EXPECT_FALSE(Left().isFiring);
        EXPECT_FALSE(Left().gameObject().ActiveSelf());
        StepSeconds(1.5);  // the flight or the target's routine would have ended by now
        engine::testing::ExpectNear(old->transform().Position(), where);
        EXPECT_EQ(target.interactions, inFlight ? 0 : 1);
        EXPECT_FALSE(Left().isFiring);

        // UnequipHand also switched the arm's object off, so a new hand alone is not enough: the
        // object has to be switched on again before it can fire.
        Left().SetHand(leftHand);
        Left().gameObject().SetActive(true);
        Step();
        Left().Fire();
        EXPECT_TRUE(Left().isFiring);
        StepUntilBack(Left());
        EXPECT_FALSE(Left().isFiring);
        EXPECT_EQ(Left().hand->transform().Parent(), Left().handSlot.Get());
    }
}

TEST_F(GrabArmTest, ReturnWithoutAHandOnlyEndsTheShot) {
    InitWithHands();
    Left().UnequipHand();
    // Set by hand to stand for a shot that is still marked as running when there is no hand to
    // bring back.
    Left().isFiring = true;
    Left().ReturnHand();
    EXPECT_FALSE(Left().isFiring);
    EXPECT_FALSE(Left().hand);
}

TEST_F(GrabArmTest, TheSavedHandsAreRestoredAndAnUnknownOneLeavesItsArmEmpty) {
    struct Case {
        const char* name;
        const char* saved;  // null: nothing saved
        bool hasHand;
        bool warned;
    };
    const Case cases[] = {
        {"a listed hand", "left_claw", true, false},
        {"nothing saved", nullptr, false, false},
        {"an ID no hand has", "lost_claw", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        // The arms keep their hands from one case to the next, and clearing the saved values does
        // not take those off. Without this, the case with nothing saved would start with the hand
        // of the case before it.
        pack->UnEquipAll();
        if (c.saved) Save(HandSide::Left, c.saved);
        // Started just before Init, so the warning searched for below can only come from restoring
        // the hands. An ID that is saved but unknown warns; having nothing saved is normal and
        // stays silent.
        engine::LogCapture log;
        pack->Init(*player, *root);
        EXPECT_EQ(Left().Side, HandSide::Left);
        EXPECT_EQ(Right().Side, HandSide::Right);
        EXPECT_EQ(static_cast<bool>(Left().hand), c.hasHand);
        EXPECT_EQ(Left().gameObject().ActiveSelf(), c.hasHand);
        EXPECT_EQ(pack->HasHand(), c.hasHand);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "equiped_hand_id_key_Left"), c.warned);
        if (c.hasHand) {
            EXPECT_EQ(Left().hand->transform().Parent(), Left().handSlot.Get());
            // A restored hand is wired both ways: its line ends at the arm's connect point, and
            // the arm follows the hand's transform.
            EXPECT_EQ(Left().hand->connectedLine->pointB.Get(), Left().arm->connectPoint.Get());
            EXPECT_EQ(Left().arm->followPoint.Get(), &Left().hand->transform());
        }
    }
}

TEST_F(GrabArmTest, ReEquippingSavesAtOnceAndSpawnsTheHandOnceTheLastPartHasScaledIn) {
    InitWithHands();
    Step();
    const std::vector<engine::Ref<engine::Transform>>& parts = Left().equipAnimation->targets;
    // Two quick equips: only the second one's hand appears.
    Left().NewEquip(rightHand);
    // Lets the first equip get under way, so the second has to replace a running animation.
    Step();
    Left().NewEquip(leftHand);
    EXPECT_EQ(engine::Prefs::GetString("equiped_hand_id_key_Left"), "left_claw");
    EXPECT_FALSE(Left().hand);
    EXPECT_TRUE(Left().gameObject().ActiveSelf());
    for (const auto& part : parts)
        EXPECT_EQ(part->LocalScale(), engine::Vec3::zero);
    StepSeconds(0.25);  // the arm pieces scale in 0.1 s apart: the third has only just begun
    EXPECT_FALSE(Left().hand);
    EXPECT_EQ(parts[0]->LocalScale(), engine::Vec3::one);
    // No hand at 0.25 s and one at 0.35 s, so it has to spawn between the two. The saved ID, in
    // contrast, was already there right after the call.
    StepSeconds(0.1);
    ASSERT_TRUE(Left().hand);
    EXPECT_EQ(Left().hand->Data->ID, "left_claw");
    // Time enough for a spawn left over from the first equip to show up, before the hands are
    // counted.
    StepSeconds(1);
    // Counts the slot's children that carry a GrabHandNew, as each comparison adds 1 or 0. Two
    // would mean that the replaced equip had still delivered its hand.
    int hands = 0;
    for (int i = 0; i < Left().handSlot->ChildCount(); ++i)
        hands += Left().handSlot->GetChild(i)->gameObject().GetComponent<GrabHandNew>() != nullptr;
    EXPECT_EQ(hands, 1);
    for (const auto& part : parts)
        engine::testing::ExpectNear(part->LocalScale(), engine::Vec3::one);
}

TEST_F(GrabArmTest, TheDebugKeysTakeOneArmsHandOff) {
    InitWithHands();
    Step();
    PressKeys({engine::KeyCode::Alpha1});  // without H: nothing
    EXPECT_TRUE(Left().hand);
    // H has to be held together with the number: 2 empties the right arm and 1 the left. The pack
    // reports no hand once both are gone.
    PressKeys({engine::KeyCode::H, engine::KeyCode::Alpha2});
    EXPECT_TRUE(Left().hand);
    EXPECT_FALSE(Right().hand);
    PressKeys({engine::KeyCode::H, engine::KeyCode::Alpha1});
    EXPECT_FALSE(Left().hand);
    EXPECT_FALSE(pack->HasHand());
    EXPECT_EQ(engine::Prefs::GetString("equiped_hand_id_key_Left"), "left_claw");  // the choice stays saved
}

}  // namespace
