/*
 * Drives an animator frame by frame through the engine and checks which state it is in, when clip
 * events arrive and how the bones stand. The fixture builds one character with a small state
 * graph; a test sets parameters or triggers, then Step runs frames, of 1/60 s unless told
 * otherwise, in which transitions fire. Play acts at once, so a pose can be read without running a
 * frame.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// A small humanoid graph: the state parameter picks the state on "ChangeState"; jump,
// climb and landing triggers; an action clip with start and end events.
constexpr const char* humanoid = R"({
  "parameters": [
    {"name": "MoveSpeed", "type": "Float"}, {"name": "State", "type": "Int"},
    {"name": "ChangeState", "type": "Trigger"}, {"name": "Landing", "type": "Trigger"},
    {"name": "Jump", "type": "Trigger"}, {"name": "Climb", "type": "Trigger"},
    {"name": "Action", "type": "Trigger"}],
  "layers": [{"name": "Base", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 1, "loop": true, "motion": "Idle"},
      {"name": "Move", "length": 0.5, "loop": true, "motion": "Run", "blend": {"parameter": "MoveSpeed", "from": "Idle"},
       "events": [{"time": 0.25, "function": "Footstep", "string": "left", "int": 7, "float": 0.5}]},
      {"name": "Jump", "length": 0.4, "motion": "Jump",
       "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0.1}]},
      {"name": "Climb", "length": 1, "loop": true, "motion": "Climb"},
      {"name": "Attack", "length": 0.6, "motion": "Action",
       "events": [{"time": 0.1, "function": "PatchEvent", "string": "StartAction"},
                  {"time": 0.6, "function": "PatchEvent", "string": "Action"}],
       "transitions": [{"to": "Idle", "exitTime": 1}]}],
    "anyState": [
      {"to": "Idle", "conditions": [{"parameter": "ChangeState"}, {"parameter": "State", "mode": "Equals", "threshold": 0}]},
      {"to": "Move", "conditions": [{"parameter": "ChangeState"}, {"parameter": "State", "mode": "Equals", "threshold": 1}]},
      {"to": "Jump", "conditions": [{"parameter": "Jump"}]},
      {"to": "Climb", "conditions": [{"parameter": "Climb"}]},
      {"to": "Attack", "conditions": [{"parameter": "Action"}]}]}]
})";

// Records events as "function:string" and keeps the numbers of the latest one. onEvent runs after
// the recording, so a test can change the animator from inside the dispatch.
struct EventLog : Behaviour, AnimationEventReceiver {
    void OnAnimationEvent(const AnimationEvent& event) override {
        heard.push_back(event.functionName + ":" + event.stringParameter);
        lastInt = event.intParameter;
        lastFloat = event.floatParameter;
        if (onEvent) onEvent();
    }
    std::vector<std::string> heard;
    int lastInt = 0;
    float lastFloat = 0;
    std::function<void()> onEvent;
};

// Throws from the handler, which the dispatch has to catch and log with the exception's text.
struct Thrower : Behaviour, AnimationEventReceiver {
    void OnAnimationEvent(const AnimationEvent&) override { throw std::runtime_error("broken handler"); }
};

class AnimatorTest : public testing::EngineWith<AnimatorSystem> {
protected:
    AnimatorTest() {
        controller = AnimatorController::Parse(humanoid, "humanoid");
        character = GameObject::Create("Hero");
        animator = &character->AddComponent<Animator>();
        animator->SetController(controller);
    }

    // The facade's rule: every trigger clears the others first, so only the latest is pending.
    void SetOnlyTrigger(const char* name) {
        // These are the triggers of the graph above; one added there has to be added here, or it
        // would stay pending.
        for (const char* trigger : {"Landing", "ChangeState", "Jump", "Climb", "Action"})
            animator->ResetTrigger(trigger);
        animator->SetTrigger(name);
    }

    std::shared_ptr<const AnimatorController> controller;
    GameObject* character = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->CurrentStateHash(), Animator::StringToHash("Idle"));
    EXPECT_EQ(animator->GetInteger("State"), 0);
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("Jump")));
}

TEST_F(AnimatorTest, ATriggerFiresItsTransitionAndIsUsedUp) {
    animator->SetTrigger(Animator::StringToHash("Climb"));
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Climb");
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("Climb")));
    Step(10);
    EXPECT_EQ(animator->CurrentStateName(), "Climb") << "a used trigger does not fire again";
}

TEST_F(AnimatorTest, OnlyTheLatestTriggerIsPendingWhenEachResetsTheOthers) {
    SetOnlyTrigger("Jump");
    SetOnlyTrigger("Climb");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Climb");
    // Two seconds leave time for a jump still pending to fire, since its any-state transition
    // applies in Climb as well.
    Step(120);
    EXPECT_EQ(animator->CurrentStateName(), "Climb") << "the reset jump never fires later";
}

TEST_F(AnimatorTest, ConditionsOnIntegersChooseTheStateWhenTheTriggerFires) {
    animator->SetInteger("State", 1);
    // The transitions to Idle and Move also ask for the ChangeState trigger, so the number has no
    // effect until that is set.
    Step(5);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "the state parameter alone changes nothing";
    animator->SetTrigger("ChangeState");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Move");
    // The same trigger now leads back, because State fits the transition to Idle instead.
    animator->SetInteger("State", 0);
    animator->SetTrigger("ChangeState");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnAnyStateTransitionDoesNotRestartTheStateItLeadsTo) {
    animator->SetTrigger("Climb");
    // Half a second into the 1 s clip, so a restart would show as a smaller time.
    Step(30);
    float before = animator->NormalizedTime();
    animator->SetTrigger("Climb");
    Step();
    EXPECT_GT(animator->NormalizedTime(), before);
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Climb"))) << "unused, it stays pending";
}

TEST_F(AnimatorTest, AnExitTimeTransitionCrossFadesBackOverItsDuration) {
    animator->SetTrigger("Jump");
    Step();
    ASSERT_EQ(animator->CurrentStateName(), "Jump");
    Step(25);  // past the 0.4 s clip: it has reached its end and the fade began
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->NextStateName(), "Idle");
    // The state being left stays current until the fade ends; the target shows up as the next
    // state.
    EXPECT_EQ(animator->CurrentStateName(), "Jump");
    Step(6);  // the 0.1 s fade
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalizedTime) {
    // The second argument is the layer, the third a share of the clip length, so 0.5 starts
    // halfway.
    animator->Play("Climb", 0, 0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Climb");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    animator->SetSpeed(2);
    // 0.5 s at speed 2 moves 1 s through a clip of 1 s: 0.5 + 1 = 1.5. The time counts on past 1
    // when a state loops.
    Step(30, 0.5 / 30);  // half a second at double speed: one clip length
    EXPECT_NEAR(animator->NormalizedTime(), 1.5f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownNamesWarnAndChangeNothing) {
    LogCapture log;
    animator->SetFloat("Nope", 1);
    animator->SetFloat("State", 1);  // an int, not a float
    animator->Play("Swim");
    // One warning for each call above: an unknown float, a parameter of another type and an
    // unknown state.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains("Animator on Hero"));
    EXPECT_EQ(animator->GetInteger("State"), 0);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AClipEventFiresOncePerLoopOnTheClockOfTheUpdateMode) {
    struct Case {
        AnimatorUpdateMode mode;
        float timeScale;
        size_t expected;
    };
    // The clip passes its event at 0.25 s and again at 0.75 s, so one second gives two events.
    // Scale 0 stops the scaled clock but not the unscaled one.
    const Case cases[] = {
        {AnimatorUpdateMode::Normal, 1, 2},
        {AnimatorUpdateMode::Normal, 0, 0},
        {AnimatorUpdateMode::UnscaledTime, 0, 2},
        {AnimatorUpdateMode::UnscaledTime, 1, 2},
    };
    for (const Case& c : cases) {
        GameObject* runner = GameObject::Create("Runner");
        auto& runAnimator = runner->AddComponent<Animator>();
        auto& log = runner->AddComponent<EventLog>();
        runAnimator.SetController(controller);
        runAnimator.SetUpdateMode(c.mode);
        runAnimator.Play("Move");
        Time::SetTimeScale(c.timeScale);
        Step(60);  // 1 s: two loops of the 0.5 s clip
        EXPECT_EQ(log.heard.size(), c.expected)
            << "mode " << static_cast<int>(c.mode) << " scale " << c.timeScale;
        // The scale is global, so it is put back before the next case.
        Time::SetTimeScale(1);
        // Takes this runner out of play, so that it does not go on animating during the later
        // cases.
        runner->SetActive(false);
    }
}

TEST_F(AnimatorTest, EventsReachEveryReceiverWithTheirArguments) {
    // The thrower is added between the two logs, so with receivers called in that order the second
    // log hears the event only if the exception is caught.
    auto& first = character->AddComponent<EventLog>();
    character->AddComponent<Thrower>();
    auto& second = character->AddComponent<EventLog>();
    animator->Play("Move");
    LogCapture log;
    // 14 frames are 0.233 s, short of the event at 0.25 s; two more make 0.267 s.
    Step(14);
    EXPECT_TRUE(first.heard.empty()) << "not before its time";
    Step(2);  // past 0.25 s
    EXPECT_EQ(first.heard, std::vector<std::string>{"Footstep:left"});
    EXPECT_EQ(second.heard, first.heard) << "a throwing receiver does not stop the others";
    EXPECT_EQ(second.lastInt, 7);
    EXPECT_EQ(second.lastFloat, 0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken handler"));
}

TEST_F(AnimatorTest, AnActionClipSendsItsStartAndEndEventsIncludingTheOneAtItsEnd) {
    auto& log = character->AddComponent<EventLog>();
    animator->SetTrigger("Action");
    // The second event lies exactly on the clip's end at 0.6 s, where the state is left as well,
    // so leaving it must not swallow the event.
    Step(40);  // 0.66 s: through the 0.6 s clip and back to idle
    EXPECT_EQ(log.heard, (std::vector<std::string>{"PatchEvent:StartAction", "PatchEvent:Action"}));
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AHandlerMaySwapTheControllerWhileEventsAreSent) {
    auto& log = character->AddComponent<EventLog>();
    // Each event swaps in a newly parsed controller, which lets go of the one whose events are
    // being sent.
    log.onEvent = [&] { animator->SetController(AnimatorController::Parse(humanoid, "again")); };
    // With the test's share gone, the swap would free the old controller in mid-dispatch unless
    // the sender holds on to it, and the second event would come from freed memory.
    controller.reset();  // the animator holds the only reference
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    animator->Play("Attack");
    // A frame of 0.7 s passes both 0.1 s and 0.6 s, so the swap in the first event happens with
    // the second still to come.
    Step(1, 0.7);  // one long frame: both events of the clip at once
    EXPECT_EQ(log.heard.size(), 2u) << "both events of the frame's clip still arrive";
}

TEST_F(AnimatorTest, DisablingReturnsToTheDefaultState) {
    animator->SetTrigger("Climb");
    Step();
    character->SetActive(false);
    character->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

// Hands one asset to every asset field, as a content loader would.
struct AssetFieldWriter : SlotVisitor {
    explicit AssetFieldWriter(std::shared_ptr<Asset> asset) : asset(std::move(asset)) {}
    void VisitAsset(std::string_view, AssetSlot& slot) override { slot.Set(asset); }
    std::shared_ptr<Asset> asset;
};

TEST_F(AnimatorTest, AControllerLoadedIntoTheFieldRunsOnceUsed) {
    GameObject* loaded = GameObject::Create("Loaded");
    auto& fresh = loaded->AddComponent<Animator>();
    AssetFieldWriter writer(std::const_pointer_cast<AnimatorController>(controller));
    // Writes the pointer into the field without a call to SetController, so the animator has to
    // set up its states by itself when it is next used.
    fresh.Fields(writer);
    fresh.SetTrigger("Climb");
    Step();
    EXPECT_EQ(fresh.CurrentStateName(), "Climb");
}

TEST_F(AnimatorTest, TheRunMotionSwingsTheLegsInTurnAsMoveSpeedRises) {
    HumanoidPose standing = animator->Pose();
    EXPECT_NEAR(standing.ModelSpace(HumanBone::Head).position.y, 1.65f, 1e-4f);
    EXPECT_NEAR(standing.ModelSpace(HumanBone::LeftFoot).position.y, 0.03f, 1e-4f);
    // Plays Move at a share of its clip and returns how far ahead the foot is, along z. No frame
    // runs, so the phase stays exact.
    auto footAhead = [&](HumanBone foot, float phase) {
        animator->Play("Move", 0, phase);
        return animator->Pose().ModelSpace(foot).position.z;
    };
    animator->SetFloat("MoveSpeed", 1);
    // The feet swing in opposition: at a quarter of the clip the left is ahead and the right
    // behind, and at three quarters the left is behind.
    EXPECT_GT(footAhead(HumanBone::LeftFoot, 0.25f), 0.2f);
    EXPECT_LT(footAhead(HumanBone::RightFoot, 0.25f), -0.2f);
    EXPECT_LT(footAhead(HumanBone::LeftFoot, 0.75f), -0.2f);
    float fullStride = footAhead(HumanBone::LeftFoot, 0.25f);
    // MoveSpeed blends from Idle to Run, so 0.5 must give a stride between standing and full.
    animator->SetFloat("MoveSpeed", 0.5f);
    float halfStride = footAhead(HumanBone::LeftFoot, 0.25f);
    EXPECT_GT(halfStride, 0.05f);
    EXPECT_LT(halfStride, fullStride - 0.05f);
    animator->SetFloat("MoveSpeed", 0);
    EXPECT_NEAR(footAhead(HumanBone::LeftFoot, 0.25f), 0, 0.02f) << "standing still in the move state";
}

TEST_F(AnimatorTest, AnUpperLayerRunsItsOwnStatesAndOverridesThePoseByItsWeight) {
    animator->SetController(AnimatorController::Parse(R"({
      "parameters": [{"name": "Wave", "type": "Trigger"}],
      "layers": [
        {"name": "Base", "states": [{"name": "Idle", "loop": true, "motion": "Idle"}]},
        {"name": "Arms", "weight": 0.5, "states": [
          {"name": "Rest", "loop": true, "motion": "Idle",
           "transitions": [{"to": "Wave", "conditions": [{"parameter": "Wave"}]}]},
          {"name": "Wave", "length": 1, "motion": "Action"}]}]})",
                                                      "layers"));
    ASSERT_EQ(animator->LayerCount(), 2);
    animator->SetTrigger("Wave");
    Step();
    // The trigger moves the one layer that has a transition for it; the base stays where it was.
    EXPECT_EQ(animator->CurrentStateName(0), "Idle");
    EXPECT_EQ(animator->CurrentStateName(1), "Wave");
    // Restarts the punch at the same point on each call, so the weight is the one thing that
    // differs. It replaces the 0.5 from the JSON.
    auto handReach = [&](float weight) {  // halfway through the punch: the arm straight ahead
        animator->SetLayerWeight(1, weight);
        animator->Play("Wave", 1, 0.5f);
        return animator->Pose().ModelSpace(HumanBone::RightHand).position.z;
    };
    float none = handReach(0), half = handReach(0.5f), whole = handReach(1);
    EXPECT_NEAR(none, 0, 0.05f);
    EXPECT_GT(whole, 0.4f) << "the punch reaches forward";
    // Half the weight has to land clearly between the two poses, which rules out a layer that is
    // either on or off.
    EXPECT_GT(half, none + 0.1f);
    EXPECT_LT(half, whole - 0.05f);
}

TEST_F(AnimatorTest, AJumpRaisesTheArms) {
    float handsDown = animator->Pose().ModelSpace(HumanBone::RightHand).position.y;
    // Play alone has to change the pose, so the height in Idle is taken before it for comparison.
    animator->Play("Jump", 0, 0.5f);
    EXPECT_GT(animator->Pose().ModelSpace(HumanBone::RightHand).position.y, handsDown + 0.5f);
}

}  // namespace
}  // namespace engine
