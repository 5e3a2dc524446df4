/*
 * Covers the life of a single tween: easing, delay, loops, clocks, speed, pausing, and the ways it
 * can end. Most tests make a linear tween on the fixture's value, step the engine with Seconds and
 * compare the value, the trace of callbacks, or both. Table-driven fixtures build on TweenTest, so
 * they share its helpers and add only a parameter. The last tests look at what surrounds a tween:
 * routines that wait for it, and callbacks or setters that throw, which must be logged without
 * stopping other tweens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/CaseName.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class TweenTest : public testing::EngineWith<TweenSystem> {
protected:
    // A float from 0 to end over seconds, linear unless told otherwise.
    Tween Value(float end, float seconds) {
        // Both lambdas work on the fixture's field, so a value set by a test before the tween
        // starts becomes its start.
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, seconds)
            .SetEase(Ease::Linear);
    }
    // The 0.5 rounds to the nearest whole number of frames, as the cast alone would cut one off
    // when the quotient falls just short.
    void Seconds(double seconds, double dt = 0.05) { Step(static_cast<int>(seconds / dt + 0.5), dt); }

    float value = 0;
    std::vector<std::string> trace;
};

TEST_F(TweenTest, ReachesItsEndThroughItsEase) {
    Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, 10, 1);  // default ease
    Seconds(0.5);
    // The expected value is worked out through DefaultEase, so the test still holds when another
    // default is chosen.
    EXPECT_NEAR(value, 10 * EaseValue(DefaultEase, 0.5f), 1e-3f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(value, 10);
}

// A custom ease wins while set; an empty one, or a chosen ease set after it, gives way.
TEST_F(TweenTest, CustomEaseWinsUntilAnEaseIsChosenAgain) {
    // Squaring gives 0.25 at half time, so an end of 10 reads 2.5, while the linear ease reads 5.
    // That tells which of the two was used.
    const EaseFunction square = [](float t) { return t * t; };
    struct Case {
        const char* name;
        std::function<void(Tween&)> ease;
        float atHalf;  // of an end of 10
    } cases[] = {
        {"custom", [&](Tween& t) { t.SetEase(square); }, 2.5f},
        {"empty custom", [&](Tween& t) { t.SetEase(EaseFunction{}); }, 5},
        {"chosen after custom", [&](Tween& t) { t.SetEase(square).SetEase(Ease::Linear); }, 5},
        {"custom after chosen", [&](Tween& t) { t.SetEase(Ease::Linear).SetEase(square); }, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0;
        Tween t = Value(10, 1);
        c.ease(t);
        Seconds(0.5);
        EXPECT_NEAR(value, c.atHalf, 1e-3f);
        // The tween is only halfway here; left running, it would go on writing the value during
        // the next case.
        t.Kill();
    }
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayHasPassed) {
    Tween t =
        Value(10, 1).SetDelay(0.5f).OnStart([this] { trace.push_back("start at " + std::to_string(value)); });
    Seconds(0.3);
    // The delay ends at 0.5, so the tween must start from 4 and not from the 0 it was made with.
    // Half a second later it is at 4 + 6 * 0.5 = 7.
    value = 4;  // moved by someone else during the delay
    Seconds(0.2);
    EXPECT_EQ(trace, (std::vector<std::string>{"start at " + std::to_string(4.0f)}));
    Seconds(0.5);
    EXPECT_NEAR(value, 7, 1e-3f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 2;
    // An absolute end would give 5 here; the offset gives 2 + 5 = 7.
    Value(5, 1).SetRelative();
    Seconds(1);
    EXPECT_FLOAT_EQ(value, 7);
}

// Here stepCompletes counts finished loops, the last one included, and completed tells whether the
// whole tween has ended.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    double seconds;
    float expected;
    int stepCompletes;
    bool completed;

    friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, RepeatsAsItsLoopTypeSays) {
    const LoopCase& c = GetParam();
    int steps = 0;
    bool completed = false;
    Value(10, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        completed = true;
    });
    Seconds(c.seconds);
    EXPECT_NEAR(value, c.expected, 1e-3f);
    EXPECT_EQ(steps, c.stepCompletes);
    EXPECT_EQ(completed, c.completed);
}

// At 1.25 seconds a quarter of the second loop is done: a restart stands at 2.5 and a yoyo at 10 -
// 2.5 = 7.5. Incremental loops add up, so 2.5 loops give 25. The endless yoyo at 11.25 has
// finished 11 loops, an odd number, and is therefore on its way back. Endless tweens count loops
// but never complete.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(LoopCase{"restart in the second loop", 2, LoopType::Restart, 1.25, 2.5f, 1, false},
                      LoopCase{"restart at the end", 2, LoopType::Restart, 2.0, 10, 2, true},
                      LoopCase{"yoyo on the way back", 2, LoopType::Yoyo, 1.25, 7.5f, 1, false},
                      LoopCase{"yoyo ends at the start", 2, LoopType::Yoyo, 2.0, 0, 2, true},
                      LoopCase{"incremental in the third loop", 3, LoopType::Incremental, 2.5, 25, 2, false},
                      LoopCase{"incremental at the end", 3, LoopType::Incremental, 3.0, 30, 3, true},
                      LoopCase{"endless restart", -1, LoopType::Restart, 10.25, 2.5f, 10, false},
                      LoopCase{"endless yoyo", -1, LoopType::Yoyo, 11.25, 7.5f, 11, false},
                      LoopCase{"endless incremental", -1, LoopType::Incremental, 4.5, 45, 4, false}),
    testing::ByCaseName());

TEST_F(TweenTest, LongFrameStillReportsEveryLoop) {
    int steps = 0;
    Value(10, 0.1f).SetLoops(3).OnStepComplete([&] { ++steps; });
    // One frame spans all three loops of 0.1 seconds, and each still has to be reported.
    Step(1, 0.3);
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(value, 10);
}

// The name does two jobs: it labels the case and it tells the test which way to end the tween, so
// renaming a case can change what it does.
struct EndCase {
    const char* name;  // what ends the tween
    std::vector<std::string> trace;
    float value;

    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class TweenEndTest : public TweenTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TweenEndTest, KillNeverCompletesAndCompleteAlsoKills) {
    const EndCase& c = GetParam();
    const std::string action = c.name;
    Tween t = Value(10, 1)
                  .SetId("door")
                  .OnStart([this] { trace.push_back("start"); })
                  .OnComplete([this] { trace.push_back("complete"); })
                  .OnKill([this] { trace.push_back("kill"); });
    // The "before start" cases act with no frame stepped at all.
    if (action.find("before start") == std::string::npos) Seconds(0.5);
    // Here rfind with position 0 means "begins with", so "kill before start" takes this branch
    // too. The "Tweens::" names begin differently and are compared in full further down. A name
    // that matches nothing, such as "natural end", runs out its time.
    if (action.rfind("kill", 0) == 0)
        t.Kill();
    else if (action.rfind("complete", 0) == 0)
        t.Complete();
    else if (action == "Tweens::Kill by id")
        EXPECT_EQ(Tweens::Kill("door"), 1);
    else if (action == "Tweens::Complete by id")
        EXPECT_EQ(Tweens::Complete("door"), 1);
    else
        Seconds(0.5);
    // Whatever ended it, nothing more happens.
    t.Kill();
    // Calls on an ended tween must do nothing, and the extra second gives a leftover callback time
    // to show.
    t.Complete();
    Seconds(1);
    EXPECT_EQ(trace, c.trace);
    EXPECT_NEAR(value, c.value, 1e-3f);
    EXPECT_FALSE(t.IsActive());
}

// Completing before the start still runs the start callback first and then jumps to 10. Killing
// before the start gives only the kill call and leaves the value at 0, while a kill halfway leaves
// it at 5.
INSTANTIATE_TEST_SUITE_P(
    Ends, TweenEndTest,
    ::testing::Values(EndCase{"natural end", {"start", "complete", "kill"}, 10},
                      EndCase{"kill", {"start", "kill"}, 5},
                      EndCase{"complete", {"start", "complete", "kill"}, 10},
                      EndCase{"Tweens::Kill by id", {"start", "kill"}, 5},
                      EndCase{"Tweens::Complete by id", {"start", "complete", "kill"}, 10},
                      EndCase{"kill before start", {"kill"}, 0},
                      EndCase{"complete before start", {"start", "complete", "kill"}, 10}),
    testing::ByCaseName());

// The value runs from 0 to 1 in one second, so the expected number is also the time that passed on
// the tween's clock.
struct ClockCase {
    const char* name;
    TweenUpdate update;
    float timeScale;
    float expected;  // after one real second

    friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
};

class TweenClockTest : public TweenTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TweenClockTest, RunsOnItsOwnClock) {
    const ClockCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    Value(1, 1).SetUpdate(c.update);
    Seconds(1, 0.1);
    EXPECT_NEAR(value, c.expected, 1e-3f);
}

// The time scale slows or stops game time and, when it is 0, physics steps as well. Unscaled
// tweens reach 1 whatever the scale.
INSTANTIATE_TEST_SUITE_P(
    Clocks, TweenClockTest,
    ::testing::Values(ClockCase{"game time", TweenUpdate::GameTime, 1, 1},
                      ClockCase{"game time paused", TweenUpdate::GameTime, 0, 0},
                      ClockCase{"game time at half speed", TweenUpdate::GameTime, 0.5f, 0.5f},
                      ClockCase{"unscaled while paused", TweenUpdate::Unscaled, 0, 1},
                      ClockCase{"unscaled at half speed", TweenUpdate::Unscaled, 0.5f, 1},
                      ClockCase{"physics step", TweenUpdate::PhysicsStep, 1, 1},
                      ClockCase{"physics step paused", TweenUpdate::PhysicsStep, 0, 0}),
    testing::ByCaseName());

TEST_F(TweenTest, PhysicsStepTweenMovesOnlyInPhysicsSteps) {
    Time::SetFixedDeltaTime(0.02f);
    Value(1, 1).SetUpdate(TweenUpdate::PhysicsStep);
    // Half a physics step has built up after this frame. The next one fills it to 0.02, and the
    // tween moves by exactly one step.
    Step(1, 0.01);  // no physics step yet
    EXPECT_FLOAT_EQ(value, 0);
    Step(1, 0.01);
    EXPECT_NEAR(value, 0.02f, 1e-4f);
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
    value = 2;
    bool done = false;
    // The second argument is a speed here. The way from 2 to 12 is 10 units, which take 2.5
    // seconds at 4 per second; measured from 0 it would be 3.
    Tween t = Value(12, 4).SetSpeedBased().OnComplete([&] { done = true; });
    Seconds(2.4, 0.1);
    EXPECT_FLOAT_EQ(t.Duration(), 2.5f);
    EXPECT_FALSE(done);
    Seconds(0.1, 0.1);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, PauseHoldsAndRestartGoesBackToTheStart) {
    Tween t = Value(10, 1);
    Seconds(0.5);
    t.Pause();
    Seconds(0.5);
    EXPECT_NEAR(value, 5, 1e-3f);
    // A paused tween is still active, so it can be restarted; only IsPlaying turns false.
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    // Restart writes the start value at once, before a frame runs, and also ends the pause, as the
    // next check shows.
    EXPECT_FLOAT_EQ(value, 0);
    Seconds(0.25);
    EXPECT_NEAR(value, 2.5f, 1e-3f);
}

TEST_F(TweenTest, DelayedCallRunsLaterOnItsClockAndKillCancelsIt) {
    // Game time stands still at first, so only the unscaled calls can come due.
    Time::SetTimeScale(0);
    Tween unscaled =
        Tweens::DelayedCall(0, [this] { trace.push_back("at once"); }).SetUpdate(TweenUpdate::Unscaled);
    Tween game = Tweens::DelayedCall(0.5f, [this] { trace.push_back("game"); });
    Tween killed =
        Tweens::DelayedCall(0.1f, [this] { trace.push_back("killed"); }).SetUpdate(TweenUpdate::Unscaled);
    Tween completed = Tweens::DelayedCall(9, [this] { trace.push_back("completed"); });
    EXPECT_TRUE(trace.empty());  // never inside the call that makes it
    killed.Kill();
    // Complete runs the callback right here, before any frame. That is why "completed" stands
    // ahead of "at once" in the trace, although it was made later and had 9 seconds to go.
    completed.Complete();
    Seconds(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"completed", "at once"}));
    // The half second of the game call is counted only from here on.
    Time::SetTimeScale(1);
    Seconds(0.5);
    EXPECT_EQ(trace.back(), "game");
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndOthersGoOn) {
    LogCapture log;
    // This one throws at 0.1 seconds, while the other tween still has half its time to run and
    // must reach its end.
    Tween bad = Value(1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    float other = 0;
    Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 0.2f);
    Seconds(0.2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_FALSE(bad.IsActive());
    EXPECT_FLOAT_EQ(other, 1);
}

class Waiter : public Behaviour {};

TEST_F(TweenTest, RoutineWaitsUntilTheTweenCompletesOrIsKilled) {
    Waiter& host = GameObject::Create("Waiter")->AddComponent<Waiter>();
    Tween completing = Value(1, 0.5f);
    // The 5 seconds never pass in this test, so only the kill can release the routine that waits
    // for it.
    Tween killed = Tweens::DelayedCall(5, [] {});
    // The tween and the name are taken by value, so the coroutine keeps its own copies across
    // frames. The captured this is read through the lambda object, which therefore has to outlive
    // the routines it starts.
    auto wait = [this](Tween t, std::string name) -> Routine {
        co_await t.WaitForCompletion();
        trace.push_back(name + " at " + std::to_string(Time::FrameCount()));
    };
    host.StartRoutine(wait(completing, "completed"));
    host.StartRoutine(wait(killed, "killed"));
    host.StartRoutine(wait(Tween{}, "empty handle"));
    // With an empty handle there is nothing to wait for, so the routine runs through inside
    // StartRoutine, before the first frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"empty handle at 0"}));
    Step(3, 0.1);
    // Killed after frame 3, so its routine goes on in frame 4. The other tween needs five frames
    // of 0.1, and its routine follows in frame 6.
    killed.Kill();
    Step(3, 0.1);
    // Tweens run after routines in a frame, so a routine sees an end on the next frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"empty handle at 0", "killed at 4", "completed at 6"}));
}

// The call text is how the log must name the place the exception came from.
struct CarelessCase {
    const char* name;
    bool inSetter;  // else in its OnUpdate callback
    const char* call;
    friend void PrintTo(const CarelessCase& c, std::ostream* os) { *os << c.name; }
};

class CarelessTweenTest : public TweenTest, public ::testing::WithParamInterface<CarelessCase> {};

TEST_P(CarelessTweenTest, AnEmptyHandleIsLoggedOnceWithTheTargetAndOtherTweensGoOn) {
    const CarelessCase& c = GetParam();
    LogCapture log;
    GameObject& hero = *GameObject::Create("Hero");
    Ref<Transform> missing;
    bool used = false;
    auto useOnce = [&] {
        // The flag is set before the empty Ref is used, so the exception that follows cannot make
        // it try again on the next frame.
        if (!std::exchange(used, true)) missing->SetPosition({1, 2, 3});
    };
    float carelessValue = 0;
    Tween careless = Tweens::To<float>([&] { return carelessValue; },
                                       [&](float v) {
                                           // The value is stored before the throw, so the tween's
                                           // progress is kept even in the frame that fails.
                                           carelessValue = v;
                                           if (c.inSetter) useOnce();
                                       },
                                       1, 0.5f)
                         .SetTarget(hero);
    if (!c.inSetter) careless.OnUpdate(useOnce);
    // A second tween in the same frames shows that the exception does not stop the others.
    Value(10, 0.5f);
    Seconds(0.5);

    std::vector<std::string> errors;
    for (const LogEntry& entry : log.Entries()) {
        if (entry.level == LogLevel::Error) errors.push_back(entry.text);
    }
    // Comparing the whole list checks the exact text and also that there is just one error. "Hero"
    // comes from the tween's target.
    EXPECT_EQ(errors, std::vector<std::string>{std::string("Exception in ") + c.call +
                                               " of Hero: empty or destroyed Ref<Transform> used"});
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FLOAT_EQ(carelessValue, 1) << "only the failed call is lost";
}

INSTANTIATE_TEST_SUITE_P(Uses, CarelessTweenTest,
                         ::testing::Values(CarelessCase{"setter", true, "tween update"},
                                           CarelessCase{"OnUpdate callback", false, "tween OnUpdate"}),
                         testing::ByCaseName());

}  // namespace
}  // namespace engine
