/*
 * Builds sequences out of small float tweens and steps the engine to chosen times to see where
 * each child stands. The tweens write to the fixture's x, y and z, and callbacks add words to its
 * trace, so a test can check both the values and the order of calls. Channel makes the tweens
 * linear, so that expected values follow from the elapsed time alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class SequenceTest : public testing::EngineWith<TweenSystem> {
protected:
    Tween Channel(float& v, float end, float seconds) {
        return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, seconds)
            .SetEase(Ease::Linear);
    }
    // Adding 0.5 before the cast rounds to the nearest frame count. A quotient just below a whole
    // number would otherwise lose a frame.
    void Seconds(double seconds, double dt = 0.05) { Step(static_cast<int>(seconds / dt + 0.5), dt); }

    float x = 0, y = 0, z = 0;
    std::vector<std::string> trace;
};

struct Sample {
    double at;  // seconds since the sequence started
    float x, y, z;
    size_t calls;
};

TEST_F(SequenceTest, PlacesAppendsJoinsInsertsAndIntervalsOnOneTimeLine) {
    Sequence s = Tweens::NewSequence();
    // Join starts y together with the x tween before it, not after it. Insert takes a time from
    // the start of the sequence, and as z ends at 0.75 it does not move the end, so the callback
    // falls at 2.5.
    s.Append(Channel(x, 1, 1))               // x: 0 - 1
        .Join(Channel(y, 1, 0.5f))           // y: 0 - 0.5
        .AppendInterval(0.5f)                // nothing: 1 - 1.5
        .Append(Channel(x, 2, 1))            // x: 1.5 - 2.5
        .Insert(0.25f, Channel(z, 1, 0.5f))  // z: 0.25 - 0.75
        .AppendCallback([this] { trace.push_back("end"); });
    // At 2.0 the second x tween is halfway from 1 to 2, which gives 1.5; at 1.25 the interval
    // leaves all three where they were.
    const std::vector<Sample> samples{
        {0.5, 0.5f, 1, 0.5f, 0}, {1.25, 1, 1, 1, 0}, {2.0, 1.5f, 1, 1, 0}, {2.5, 2, 1, 1, 1}};
    double now = 0;
    for (const Sample& sample : samples) {
        // Sample times count from the start, so only the difference to the last one is stepped.
        Seconds(sample.at - now);
        now = sample.at;
        SCOPED_TRACE(sample.at);
        EXPECT_NEAR(x, sample.x, 1e-3f);
        EXPECT_NEAR(y, sample.y, 1e-3f);
        EXPECT_NEAR(z, sample.z, 1e-3f);
        EXPECT_EQ(trace.size(), sample.calls);
    }
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequenceJoinedWithATweenRunsBesideIt) {
    Sequence inner = Tweens::NewSequence();
    inner.Append(Channel(x, 1, 0.5f)).Append(Channel(x, 0, 0.5f));
    Sequence outer = Tweens::NewSequence();
    // Join lines y up with the start of the inner sequence at 0.5, after the interval, so both end
    // at 1.5.
    outer.PrependInterval(0.5f).Append(inner).Join(Channel(y, 1, 1)).OnComplete([this] {
        trace.push_back("done");
    });
    Seconds(1.0);  // 0.5 into the inner sequence: x at its peak
    EXPECT_NEAR(x, 1, 1e-3f);
    EXPECT_NEAR(y, 0.5f, 1e-3f);
    Seconds(0.5);
    EXPECT_NEAR(x, 0, 1e-3f);
    EXPECT_NEAR(y, 1, 1e-3f);
    EXPECT_EQ(trace, (std::vector<std::string>{"done"}));
}

TEST_F(SequenceTest, PrependMovesEverythingLater) {
    Sequence s = Tweens::NewSequence();
    // The half second put in front moves x from 0 - 1 to 0.5 - 1.5, so at 1.0 it is halfway.
    s.Append(Channel(x, 1, 1)).Prepend(Channel(y, 1, 0.5f));
    Seconds(0.5);
    EXPECT_NEAR(y, 1, 1e-3f);
    EXPECT_NEAR(x, 0, 1e-3f);
    Seconds(0.5);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
}

TEST_F(SequenceTest, LoopsReplayChildrenAndCallbacks) {
    Sequence s = Tweens::NewSequence();
    s.Append(Channel(x, 1, 0.5f).OnComplete([this] { trace.push_back("child"); })).AppendCallback([this] {
        trace.push_back("callback");
    });
    s.SetLoops(3);
    Seconds(0.75);
    EXPECT_NEAR(x, 0.5f, 1e-3f);  // second loop from the child's start again
    Seconds(0.75);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"child", "callback", "child", "callback", "child", "callback"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillingASequenceStopsItsChildrenAndItsCallbacks) {
    Tween child = Channel(x, 1, 1).OnComplete([this] { trace.push_back("child complete"); });
    Sequence s = Tweens::NewSequence();
    s.Append(child).AppendInterval(0.5f).AppendCallback([this] { trace.push_back("callback"); });
    Seconds(0.5);
    s.Kill();
    Seconds(2);
    // x stays where the kill at 0.5 left it, and the child's own handle ends with the sequence.
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, CompleteRunsWhatIsLeftAndEveryCallbackOnce) {
    Sequence s = Tweens::NewSequence();
    s.Append(Channel(x, 1, 1).OnComplete([this] { trace.push_back("x"); }))
        .AppendCallback([this] { trace.push_back("callback"); })
        .Append(Channel(y, 1, 1).OnComplete([this] { trace.push_back("y"); }))
        .OnComplete([this] { trace.push_back("sequence"); });
    // By now x and the callback are done and y is halfway. Complete must finish y without calling
    // the first two again.
    Seconds(1.5);
    s.Complete();
    Seconds(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"x", "callback", "y", "sequence"}));
    EXPECT_FLOAT_EQ(y, 1);
}

TEST_F(SequenceTest, UnscaledSequenceRunsWhilePaused) {
    Time::SetTimeScale(0);
    Sequence s = Tweens::NewSequence();
    s.Append(Channel(x, 1, 0.5f)).AppendInterval(0.5f).AppendCallback([this] { trace.push_back("faded"); });
    // The clock is set on the sequence alone; its children were appended with their default one.
    s.SetUpdate(TweenUpdate::Unscaled);
    Seconds(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"faded"}));
}

TEST_F(SequenceTest, StartedOrSpeedBasedTweenCannotJoin) {
    Tween running = Channel(x, 1, 1);
    Seconds(0.1);
    Sequence s = Tweens::NewSequence();
    // 10 units at 20 per second take 0.5 seconds, so after 0.4 seconds y is at 8. x has run for
    // 0.1 + 0.4 seconds.
    s.Append(running).Append(Channel(y, 10, 20).SetSpeedBased());
    Seconds(0.4);
    EXPECT_NEAR(x, 0.5f, 1e-3f);  // both still run on their own
    EXPECT_NEAR(y, 8, 1e-3f);
    EXPECT_FALSE(s.IsActive());  // the empty sequence ended at once
}

}  // namespace
}  // namespace engine
