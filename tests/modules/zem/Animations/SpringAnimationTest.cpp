/*
 * Checks the timing of a scale pop and the relay that passes animation events to subscribers by
 * name. The pop rises to 1.2 in 0.1 s and falls back to 1 by 0.3 s, then calls its callback once.
 * Playing again completes the stage in progress at once, so the order of Play calls and steps
 * decides which callback runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "modules/zem/Animations/AnimationEventTrigger.h"
#include "modules/zem/Animations/SpringAnimation.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class SpringAnimationTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    SpringAnimationTest() { spring = &engine::GameObject::Create("Icon")->AddComponent<SpringAnimation>(); }
    float Scale() const { return spring->transform().LocalScale().x; }

    SpringAnimation* spring = nullptr;
};

TEST_F(SpringAnimationTest, PopsOnRealTimeAndFinishesOnceWhilePaused) {
    engine::Time::SetTimeScale(0);
    int finished = 0;
    spring->Play([&] { ++finished; });
    Step(10, 0.01);  // 0.1 s: the peak
    EXPECT_NEAR(Scale(), 1.2f, 1e-4);
    // 29 steps make 0.29 s, just short of the end; the two steps after it pass 0.3 s, with room
    // for rounding in the summed time.
    Step(19, 0.01);
    EXPECT_EQ(finished, 0);
    Step(2, 0.01);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4);
    Step(30, 0.01);
    EXPECT_EQ(finished, 1);
}

TEST_F(SpringAnimationTest, ReplayingCompletesTheRunningStage) {
    int first = 0;
    spring->Play([&] { ++first; });
    Step(15, 0.01);  // falling
    // A null callback is allowed, and it keeps this play from adding to either counter.
    spring->Play(nullptr);
    EXPECT_EQ(first, 1) << "the fall completed at once";

    int second = 0;
    Step(5, 0.01);  // rising
    spring->Play([&] { ++second; });
    // The completed rise starts the earlier play's fall beside the new one; it calls nothing.
    Step(40, 0.01);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4);
}

TEST(AnimationEventTriggerTest, PatchRunsEverySubscriberOfTheNameInOrder) {
    AnimationEventTrigger relay;
    std::vector<int> calls;
    auto one = relay.RegisterEvent("Hit", [&] { calls.push_back(1); });
    relay.RegisterEvent("Hit", [&] { calls.push_back(2); });
    relay.PatchEvent("Nobody");
    // Only the function name PatchEvent is passed on, with the text as the event name. This call
    // adds 1 and 2, Footstep adds nothing, and after the first subscriber is removed the last call
    // adds 2.
    relay.OnAnimationEvent({0, "PatchEvent", "Hit"});
    relay.OnAnimationEvent({0, "Footstep", "Hit"});
    relay.UnregisterEvent("Hit", one);
    relay.PatchEvent("Hit");
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

}  // namespace
}  // namespace ZemExtension
