/*
 * Checks when coroutine routines run, wait, nest, stop and fail. A Host component starts each
 * routine, which runs at once up to its first wait; after that, Step() advances the frames that
 * resume it. Routines leave marks in trace or in counters, and the tests compare these after a
 * known number of frames. Routine lambdas with captures are kept in named locals, because the
 * captures live in the lambda object and not in the coroutine, so the lambda must outlast the
 * routine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class Host : public Behaviour {};

class RoutineTest : public testing::EngineFixture {
protected:
    // The base fixture is constructed before this member, so the engine is there when the object
    // is created. The reference dangles once a test destroys the host.
    Host& host = GameObject::Create("Host")->AddComponent<Host>();
    std::vector<std::string> trace;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    auto body = [this]() -> Routine {
        trace.push_back("before");
        co_await NextFrame{};
        trace.push_back("after");
    };
    host.StartRoutine(body());
    EXPECT_EQ(trace, (std::vector<std::string>{"before"}));
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "after"}));
}

struct WaitCase {
    const char* name;
    float timeScale;
    int framesUntilDone;  // at 0.1 s a frame; -1: never within 30 frames
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// The name is taken by value, so the coroutine owns its copy and can read it again after each
// wait. done is a reference, so the caller's variable must outlive the routine. A name that
// matches no line would finish at once and count as 0 frames.
Routine WaitByName(std::string name, bool& done) {
    if (name == "game seconds") co_await WaitForSeconds{0.35f};
    if (name == "real seconds") co_await WaitForSecondsRealtime{0.35f};
    if (name == "next frame") co_await NextFrame{};
    if (name == "end of frame") co_await WaitForEndOfFrame{};
    if (name == "physics step") co_await WaitForFixedUpdate{};
    // At 0.1 s a frame, 0.35 lies between the third and the fourth frame, so summed rounding
    // errors can't shift the result: the wait ends at 0.4, on frame 4.
    if (name == "until game time") co_await WaitUntil{[] { return Time::GameTime() >= 0.35f; }};
    if (name == "while real time") co_await WaitWhile{[] { return Time::UnscaledTime() < 0.35f; }};
    done = true;
}

TEST_P(RoutineWaitTest, FinishesWhenItsClockSaysSo) {
    const WaitCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    bool done = false;
    host.StartRoutine(WaitByName(c.name, done));
    int frames = 0;
    // The limit ends the cases that never finish, which would otherwise loop forever.
    while (!done && frames < 30) {
        Step(1, 0.1);
        ++frames;
    }
    EXPECT_EQ(done ? frames : -1, c.framesUntilDone);
}

// Each wait runs at time scale 1 and 0. Only those tied to game time or the physics step hang when
// paused; real time and frame waits take the same number of frames either way.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(WaitCase{"game seconds", 1, 4}, WaitCase{"game seconds", 0, -1},
                      WaitCase{"real seconds", 1, 4}, WaitCase{"real seconds", 0, 4},
                      WaitCase{"next frame", 1, 1}, WaitCase{"next frame", 0, 1},
                      WaitCase{"end of frame", 1, 1}, WaitCase{"end of frame", 0, 1},
                      WaitCase{"physics step", 1, 1}, WaitCase{"physics step", 0, -1},
                      WaitCase{"until game time", 1, 4}, WaitCase{"until game time", 0, -1},
                      WaitCase{"while real time", 1, 4}, WaitCase{"while real time", 0, 4}),
    [](const auto& info) {
        // Test names must be unique and may hold only letters, digits and underscores, so "game
        // seconds" at scale 0 becomes "game_seconds_paused".
        std::string n = std::string(info.param.name) + (info.param.timeScale == 0 ? "_paused" : "_running");
        for (char& ch : n) {
            if (ch == ' ') ch = '_';
        }
        return n;
    });

// The condition is tested before suspending, so a wait that already holds goes on within
// StartRoutine.
TEST_F(RoutineTest, WaitUntilThatAlreadyHoldsDoesNotCostAFrame) {
    auto body = [this]() -> Routine {
        co_await WaitUntil{[] { return true; }};
        trace.push_back("went on");
    };
    host.StartRoutine(body());
    EXPECT_EQ(trace, (std::vector<std::string>{"went on"}));
}

TEST_F(RoutineTest, NestedRoutinesResumeTheirParentWhenTheyEnd) {
    auto inner = [this](std::string tag) -> Routine {
        trace.push_back(tag + " start");
        co_await NextFrame{};
        trace.push_back(tag + " end");
    };
    auto instant = [this]() -> Routine {
        trace.push_back("instant");
        co_return;
    };
    auto outer = [&, this]() -> Routine {
        co_await instant();  // no wait inside: continues in the same call
        trace.push_back("after instant");
        co_await inner("a");
        trace.push_back("after a");
        co_await inner("b");
        trace.push_back("after b");
    };
    host.StartRoutine(outer());
    EXPECT_EQ(trace, (std::vector<std::string>{"instant", "after instant", "a start"}));
    // One step carries the chain a long way: a ends, outer resumes in the same frame, logs "after
    // a" and starts b, which runs up to its own wait.
    Step();
    EXPECT_EQ(trace.back(), "b start");
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"instant", "after instant", "a start", "a end", "after a",
                                               "b start", "b end", "after b"}));
}

// All three are due in each frame, so the trace goes round in start order and doesn't finish one
// routine before the next.
TEST_F(RoutineTest, ResumeInTheOrderTheyStarted) {
    auto tagged = [this](std::string tag) -> Routine {
        for (int i = 0; i < 2; ++i) {
            co_await NextFrame{};
            trace.push_back(tag);
        }
    };
    host.StartRoutine(tagged("first"));
    host.StartRoutine(tagged("second"));
    host.StartRoutine(tagged("third"));
    Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second", "third", "first", "second", "third"}));
}

TEST_F(RoutineTest, ResumeInStartOrderWhateverTheyWaitedForBefore) {
    auto endOfFrameFirst = [this]() -> Routine {
        co_await WaitForEndOfFrame{};  // queues its next wait behind the one below
        co_await NextFrame{};
        trace.push_back("first");
    };
    auto nextFrameOnly = [this]() -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        trace.push_back("second");
    };
    host.StartRoutine(endOfFrameFirst());
    host.StartRoutine(nextFrameOnly());
    // In the first frame the second routine queues its next wait before the first one gets past
    // its end-of-frame wait. Both are due in the second frame, and going by queue order would put
    // "second" ahead.
    Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
}

TEST_F(RoutineTest, StopsOnDeactivationAndDestructionButNotOnDisable) {
    int ticks = 0;
    auto counting = [&]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    };
    host.StartRoutine(counting());
    host.SetEnabled(false);
    Step(2);
    EXPECT_EQ(ticks, 2) << "disabling the host keeps its routines";

    host.gameObject().SetActive(false);
    // Reactivating doesn't bring the routines back: they were ended, not paused.
    host.gameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(ticks, 2) << "deactivating the object stopped them";

    host.StartRoutine(counting());
    // After the following steps host refers to a destroyed component, so the rest of the test
    // reads only the counter and the engine.
    Destroy(&host.gameObject());
    Step(3);
    EXPECT_EQ(ticks, 3) << "one more frame before the destroy took effect";
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StopOneOrAllAtOnceEvenFromInsideARoutine) {
    int a = 0, b = 0;
    auto loop = [](int& count) -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++count;
        }
    };
    RoutineHandle first = host.StartRoutine(loop(a));
    host.StartRoutine(loop(b));
    Step();
    // Takes effect at once: the handle reports not running before any further step, and a stays at
    // 1 while b goes on to 2.
    host.StopRoutine(first);
    EXPECT_FALSE(first.IsRunning());
    Step();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);

    auto stopper = [this]() -> Routine {
        co_await NextFrame{};
        // Stops the calling routine too. The code already running isn't cut off, so the next line
        // is still logged, but its next wait never resumes.
        host.StopAllRoutines();
        trace.push_back("ran to its next wait");
        co_await NextFrame{};
        trace.push_back("never");
    };
    host.StartRoutine(stopper());
    Step(3);
    EXPECT_EQ(b, 3) << "b, started first, ran once more in the frame the stop came";
    EXPECT_EQ(trace, (std::vector<std::string>{"ran to its next wait"}));
}

// The waits that own something (an operation, another routine) build it inside the wait,
// so that nothing the compiler might destroy twice sits in the co_await expression.
TEST_F(RoutineTest, WaitsOnOperationsAndRoutinesLeaveOwnershipIntact) {
    auto operation = std::make_shared<AsyncOperation>();
    // This lambda may be a temporary because it captures nothing that the coroutine would need
    // later.
    RoutineHandle other = host.StartRoutine([]() -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
    }());
    // op is a parameter by value, so the coroutine holds its own share of the operation until it
    // ends.
    auto waiting = [&](std::shared_ptr<AsyncOperation> op) -> Routine {
        co_await *op;
        trace.push_back("operation done");
        co_await WaitForRoutine(other);
        trace.push_back("routine done");
    };
    host.StartRoutine(waiting(operation));
    // The other routine ends during these frames, but waiting is still held by the operation, so
    // nothing is logged. Its later wait for the finished routine must then go straight on and not
    // hang.
    Step(3);
    EXPECT_TRUE(trace.empty());
    operation->Complete(true);
    Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"operation done", "routine done"}));
    EXPECT_EQ(operation.use_count(), 1) << "every copy the waits made is released";
}

TEST_F(RoutineTest, InactiveHostStartsNothingAndSaysSo) {
    LogCapture log;
    host.gameObject().SetActive(false);
    bool ran = false;
    auto body = [&]() -> Routine {
        ran = true;
        co_return;
    };
    // Calling body() only creates the routine; its code runs when started, so ran stays false
    // after the refusal.
    EXPECT_FALSE(host.StartRoutine(body()).IsRunning());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    LogCapture log;
    int other = 0;
    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("broken step");
    };
    auto counting = [&]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++other;
        }
    };
    host.StartRoutine(failing());
    host.StartRoutine(counting());
    // failing throws in the first of these frames, ahead of counting. counting still gets all
    // three ticks, so the exception neither leaves Step() nor ends the frame early.
    Step(3);
    EXPECT_EQ(other, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "routine of Host (Host): broken step"));
    EXPECT_EQ(engine.Routines().RunningCount(), 1u);
}

}  // namespace
}  // namespace engine
