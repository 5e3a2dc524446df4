#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/Toggler/TweenTransformConfigs.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

// Runs one step on its own transform and notes the real time at which the routine ended.
class StepRunner : public engine::Behaviour {
public:
    std::string id = "step";
    float endedAt = -1;

    engine::Routine Run(TweenTransformConfigs step) {
        co_await step.IEDoValueFor(transform(), id);
        endedAt = engine::Time::UnscaledTime();
    }
};

struct StepCase {
    const char* name;
    TweenTransformConfigs step;
    float timeScale;
    float endsAt;  // seconds of real time
};
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

TweenTransformConfigs Pose(engine::Vector3 position, engine::Vector3 angle, engine::Vector3 scale,
                           TweenConfigs how) {
    return {{position, angle, scale}, how};
}

TweenConfigs AllOff(float delay) {
    TweenConfigs how;
    how.TimeDelay = delay;
    how.DisableDoPosition = how.DisableDoRotate = how.DisableDoScale = true;
    return how;
}

TweenConfigs BySpeed(float speed) {
    TweenConfigs how;
    how.TimeDo = speed;
    how.SpeedBase = true;
    return how;
}

TweenConfigs Delayed(float delay, float seconds) {
    TweenConfigs how;
    how.TimeDelay = delay;
    how.TimeDo = seconds;
    return how;
}

const StepCase steps[] = {
    // Nothing to tween: over right after the delay, the pose untouched.
    {"AllChannelsOff", Pose({5, 0, 0}, {0, 90, 0}, {2, 2, 2}, AllOff(0.5f)), 1, 0.5f},
    // At 2 units (degrees) a second: position 0.5 s, scale 1 s, rotation 2 s; the step waits for all.
    {"ChannelsJoined", Pose({1, 0, 0}, {0, 4, 0}, {3, 1, 1}, BySpeed(2)), 1, 2},
    // Delay and tween in game time: at half speed 0.5 s + 0.5 s take 2 s.
    {"GameTime", Pose({1, 0, 0}, {0, 0, 0}, {1, 1, 1}, Delayed(0.5f, 0.5f)), 0.5f, 2},
};

class TweenTransformConfigsTest : public engine::testing::EngineWith<engine::TweenSystem>,
                                  public ::testing::WithParamInterface<StepCase> {};

TEST_P(TweenTransformConfigsTest, StepEndsOnceItsDelayAndEveryChannelAreOver) {
    const StepCase& c = GetParam();
    engine::Time::SetTimeScale(c.timeScale);
    StepRunner& runner = GameObject::Create("Posed")->AddComponent<StepRunner>();
    runner.StartRoutine(runner.Run(c.step));
    Step(static_cast<int>(c.endsAt * 60) + 6);
    EXPECT_NEAR(runner.endedAt, c.endsAt, 4.5f / 60) << "a frame each to start and to see the end";

    const engine::Transform& t = runner.transform();
    const TweenConfigs& how = c.step.TweenConfigs;
    const TransformConfigs& pose = c.step.TransformConfigs;
    EXPECT_EQ(t.LocalPosition(), how.DisableDoPosition ? engine::Vector3(0, 0, 0) : pose.Position);
    EXPECT_EQ(t.LocalScale(), how.DisableDoScale ? engine::Vector3(1, 1, 1) : pose.Scale);
    EXPECT_NEAR(t.LocalEulerAngles().y, how.DisableDoRotate ? 0 : pose.Angle.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Steps, TweenTransformConfigsTest, ::testing::ValuesIn(steps),
                         [](const auto& info) { return std::string(info.param.name); });

// Stopping the routine mid-step leaves its tweens to finish on their own; the count they
// report to outlives the routine.
TEST(TweenTransformConfigsStopTest, StoppedStepLeavesItsTweensRunningToTheEnd) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine.AddSystem<engine::TweenSystem>();
    StepRunner& runner = GameObject::Create("Posed")->AddComponent<StepRunner>();
    runner.StartRoutine(runner.Run(Pose({2, 0, 0}, {}, {1, 1, 1}, Delayed(0, 0.5f))));
    engine.Step(1.0 / 60, 10);
    runner.StopAllRoutines();
    EXPECT_TRUE(engine::Tweens::IsTweening("step"));
    engine.Step(1.0 / 60, 30);
    EXPECT_EQ(runner.transform().LocalPosition(), engine::Vector3(2, 0, 0));
    EXPECT_EQ(runner.endedAt, -1);
}

}  // namespace
