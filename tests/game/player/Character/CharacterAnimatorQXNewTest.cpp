/*
 * Checks how the character animator facade turns requests for states, jumps, landings and actions
 * into animator parameters and triggers. Most tests read the triggers before running a frame,
 * because the animator consumes them once a transition takes them. Actions need frames, since
 * their start and end come from events in the clip. The last test builds an engine of its own for
 * each controller it tries.
 */
#include "game/player/Character/CharacterAnimatorQXNew.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/game/player/Character/HumanoidFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Animator;

class CharacterAnimatorTest : public engine::testing::EngineWith<engine::AnimatorSystem> {
protected:
    CharacterAnimatorTest()
        : go(*engine::GameObject::Create("Hero")),
          facade(humanoid_fixture::AddHumanoid(go, humanoid_fixture::Controller())),
          animator(*facade.Animator()) {}

    bool Pending(const char* trigger) const { return animator.IsTriggerSet(Animator::StringToHash(trigger)); }
    // Names come back in the order of this list, not in the order they were set. ClearTriggers
    // goes through the same five names, so a new trigger has to be added to both.
    std::vector<std::string> PendingTriggers() const {
        std::vector<std::string> pending;
        for (const char* trigger : {"ChangeState", "Landing", "Jump", "Climb", "Action"}) {
            if (Pending(trigger)) pending.emplace_back(trigger);
        }
        return pending;
    }
    // Needed between steps of a test: a trigger left over from an earlier call would look like the
    // effect of the next one.
    void ClearTriggers() {
        for (const char* trigger : {"ChangeState", "Landing", "Jump", "Climb", "Action"})
            animator.ResetTrigger(trigger);
    }
    // Runs the action clip through both of its events.
    void PlayAction(std::function<void()> onStart = {}, std::function<void()> onEnd = {}) {
        facade.Action(ActionType::Attack, std::move(onStart), std::move(onEnd));
        Step(30);
    }

    // Members are initialised in declaration order, and each of these is built from the one
    // before, so the order must stay as it is.
    engine::GameObject& go;
    CharacterAnimatorQXNew& facade;
    Animator& animator;
};

TEST_F(CharacterAnimatorTest, AnEqualStateIsAppliedOnlyRightAfterAnAction) {
    // Move is 1 in the animator's State parameter. Idle is 0 and falling is 2, as the checks
    // further down show.
    facade.ChangeState(AnimationState::Move);
    EXPECT_EQ(animator.GetInteger("State"), 1);
    EXPECT_TRUE(Pending("ChangeState"));
    ClearTriggers();
    facade.ChangeState(AnimationState::Move);
    EXPECT_FALSE(Pending("ChangeState")) << "the same state again is not asked of the animator";

    // An action takes over the animator's pose, so the state request that follows has to go
    // through even if the recorded state already matches it.
    PlayAction();
    ASSERT_FALSE(facade.IsDoingAction());
    EXPECT_EQ(facade.CurrentState(), AnimationState::Idle) << "an ended action leaves the character idle";
    ClearTriggers();
    facade.ChangeState(AnimationState::Idle);
    EXPECT_TRUE(Pending("ChangeState")) << "renewed: Idle is applied although it is the current state";
    ClearTriggers();
    facade.ChangeState(AnimationState::Idle);
    EXPECT_FALSE(Pending("ChangeState")) << "the renewal serves one request only";
}

TEST_F(CharacterAnimatorTest, DuringAnActionStatesWaitAndJumpLandingAndActionsAreRefused) {
    std::vector<std::string> heard;
    facade.Action(
        ActionType::Open, [&] { heard.push_back("start"); }, [&] { heard.push_back("end"); });
    EXPECT_EQ(animator.GetInteger("ActionType"), 2);
    EXPECT_EQ(PendingTriggers(), std::vector<std::string>{"Action"});
    Step();  // the any-state transition takes the trigger

    // During the action the number is stored but no ChangeState trigger is raised, which would cut
    // the action short.
    facade.SwitchState(AnimationState::Move);
    EXPECT_EQ(animator.GetInteger("State"), 1) << "the state is still recorded";
    // Each refused call would leave a trace if it got through: jump sets State to 2, a hard
    // landing sets LandingType to 1, and a second action would change ActionType from 2.
    facade.Jump();
    facade.Landing(LandingType::Hard);
    facade.Action(ActionType::Click, [&] { heard.push_back("second start"); }, {});
    EXPECT_EQ(PendingTriggers(), std::vector<std::string>{});
    EXPECT_EQ(animator.GetInteger("State"), 1) << "jump and landing set no state either";
    EXPECT_EQ(animator.GetInteger("LandingType"), 0);
    EXPECT_EQ(animator.GetInteger("ActionType"), 2);

    // The callbacks heard are those of the first action only. Its end puts State back to 0,
    // dropping the Move recorded meanwhile, and jumping works again.
    Step(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "end"}));
    EXPECT_FALSE(facade.IsDoingAction());
    EXPECT_EQ(animator.GetInteger("State"), 0);
    facade.Jump();
    EXPECT_EQ(PendingTriggers(), std::vector<std::string>{"Jump"});
    EXPECT_EQ(animator.GetInteger("State"), 2) << "falling";
}

TEST_F(CharacterAnimatorTest, CarryingARocketRefusesJumpAndLandingButNotOtherTriggers) {
    facade.ChangeCarryType(CarryType::Rocket);
    EXPECT_EQ(animator.GetInteger("CarryType"), 1);
    // Clears whatever the carry change itself raised, so the empty list below speaks for jump and
    // landing alone.
    ClearTriggers();
    facade.Jump();
    facade.Landing(LandingType::Normal);
    EXPECT_EQ(PendingTriggers(), std::vector<std::string>{});
    facade.Climb();
    EXPECT_EQ(PendingTriggers(), std::vector<std::string>{"Climb"});
    facade.ChangeCarryType(CarryType::Normal);
    // Climb is still pending here, so finding only Landing also shows that a new trigger replaces
    // the old one.
    facade.Landing(LandingType::Hard);
    EXPECT_EQ(PendingTriggers(), std::vector<std::string>{"Landing"});
    EXPECT_EQ(animator.GetInteger("LandingType"), 1);
}

TEST_F(CharacterAnimatorTest, EachTriggerLeavesOnlyItselfPending) {
    const std::vector<std::pair<const char*, std::function<void()>>> triggers = {
        {"ChangeState", [&] { facade.SwitchState(AnimationState::Move); }},
        {"Landing", [&] { facade.Landing(LandingType::Normal); }},
        {"Jump", [&] { facade.Jump(); }},
        {"Climb", [&] { facade.Climb(); }},
        {"ChangeState", [&] { facade.ChangeVehicle(VehicleType::Jetpack); }},
    };
    // Runs all 25 ordered pairs, including each entry with itself. No frame passes between the two
    // calls, so the first trigger is still pending when the second is set, and only the second may
    // remain. Changing the vehicle also goes through ChangeState.
    for (const auto& [before, setBefore] : triggers) {
        for (const auto& [expected, set] : triggers) {
            setBefore();
            set();
            EXPECT_EQ(PendingTriggers(), std::vector<std::string>{expected})
                << before << " then " << expected;
            ClearTriggers();
        }
    }
}

TEST_F(CharacterAnimatorTest, SwitchingOffEndsAnActionCutShort) {
    facade.Action(ActionType::Attack, {}, {});
    // No frame has run, so the clip's end event never arrives. Deactivation has to end the action
    // itself, or the facade would go on refusing jumps.
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_FALSE(facade.IsDoingAction());
    facade.Jump();
    EXPECT_TRUE(Pending("Jump"));
}

TEST_F(CharacterAnimatorTest, MoveSpeedEasesTowardsItsTarget) {
    // Each 0.1 s closes half of the remaining gap: 0 to 0.5, then 0.5 + 0.5 * 0.5 = 0.75. A share
    // growing with frame time, 0.5 per 0.1 s, would be 2.5 for a 0.5 s frame and overshoot unless
    // capped at 1.
    facade.SetMoveSpeed(1);
    Step(1, 0.1);
    EXPECT_FLOAT_EQ(animator.GetFloat("MoveSpeed"), 0.5f);
    Step(1, 0.1);
    EXPECT_FLOAT_EQ(animator.GetFloat("MoveSpeed"), 0.75f);
    Step(1, 0.5);
    EXPECT_FLOAT_EQ(animator.GetFloat("MoveSpeed"), 1) << "a long frame lands on the target, never past it";
}

TEST(CharacterAnimatorParametersTest, AControllerLackingAParameterIsAnErrorNamingItAndTheAsset) {
    for (const char* name : {"MoveSpeed", "State", "ChangeState", "Landing", "LandingType", "VehicleType",
                             "Jump", "Climb", "Action", "ActionType", "CarryType", "AttackType"}) {
        // A fresh engine per name keeps the runs apart. The variable does not hide the namespace
        // in engine::AnimatorSystem, because a name before :: is looked up only among namespaces,
        // types and templates.
        engine::Engine engine(std::make_unique<engine::ManualClock>());
        engine.AddSystem<engine::AnimatorSystem>();
        engine::LogCapture log;
        // Controller(name) leaves out the named parameter. The error must appear as soon as the
        // humanoid is added, since no frame is run, and exactly once, so the other parameters
        // raise none.
        humanoid_fixture::AddHumanoid(*engine::GameObject::Create("Hero"),
                                      humanoid_fixture::Controller(name));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 std::string("Animators/Humanoid: parameter \"") + name + "\": missing"))
            << name;
    }
}

}  // namespace
