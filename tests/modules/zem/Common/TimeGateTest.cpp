/*
 * Checks gates that open by game time and a counter that opens by number of calls. Time gates are
 * driven by stepping engine frames, so their answers depend on how far game time has moved and not
 * on the wall clock. A successful call on a delaying gate sets its next opening time, whereas
 * asking CanCall leaves the gate as it was.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "modules/zem/Common/CooldownTimer.h"
#include "modules/zem/Common/FrameDelayer.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class TimeGateTest : public engine::testing::EngineFixture {
protected:
    // Runs frames until game time reaches seconds (frames of 10 ms).
    void StepTo(double seconds) {
        // The small slack absorbs rounding in the summed frame times, so reaching 0.5 does not
        // cost an extra frame and shift the boundary checks.
        while (engine::Time::GameTimeAsDouble() + 1e-9 < seconds)
            Step(1, 0.01);
    }
};

TEST_F(TimeGateTest, DelayGatesPassOnlyStrictlyAfterTheirNextTime) {
    DelayCaller fixed(1);
    RandomDelayCaller random(1, 1);
    FixedCooldownTimer cooldown(1);
    EXPECT_FALSE(fixed.Call()) << "game time 0 is not past 0";
    StepTo(0.5);
    // Each gate passes at 0.5 and arms itself for 0.5 + 1 = 1.5. At exactly 1.5 it is still shut,
    // and one frame later, at 1.51, it opens.
    for (Caller* gate : std::initializer_list<Caller*>{&fixed, &random, &cooldown}) {
        EXPECT_TRUE(gate->Call());
        EXPECT_NEAR(gate->GetTimeLeft(), 1, 1e-4);
    }
    StepTo(1.5);
    EXPECT_FALSE(fixed.CanCall());
    EXPECT_FALSE(fixed.Call());
    StepTo(1.51);
    EXPECT_TRUE(fixed.CanCall());
    EXPECT_TRUE(fixed.CanCall()) << "reading changes nothing";
    EXPECT_TRUE(random.Call());
    EXPECT_TRUE(cooldown.Call());
}

TEST_F(TimeGateTest, BaseGatesNeverReArm) {
    Caller caller;
    CooldownTimer timer;
    // Time must leave 0 first, since a gate does not pass at its exact next time. After that the
    // base types pass on each call, because they set no new time.
    StepTo(0.1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(caller.Call());
        EXPECT_TRUE(timer.Call());
    }
}

TEST_F(TimeGateTest, PausedGameTimeKeepsGatesShut) {
    DelayCaller gate(0.5f);
    StepTo(0.1);
    ASSERT_TRUE(gate.Call());
    // With a time scale of 0 the 120 frames add no game time, so the gate armed for about 0.6
    // stays shut.
    engine::Time::SetTimeScale(0);
    Step(120);
    EXPECT_FALSE(gate.Call());
}

TEST_F(TimeGateTest, RandomDelayStaysWithinItsInclusiveBounds) {
    RandomDelayCaller gate(Pair<float>{2, 3});
    for (int i = 0; i < 50; ++i) {
        // No frame runs between the reset and the readings, so the time left is the freshly drawn
        // delay itself.
        gate.ResetNextTime();
        EXPECT_GE(gate.GetTimeLeft(), 2);
        EXPECT_LE(gate.GetTimeLeft(), 3);
    }
}

TEST(FrameDelayerTest, PassesOnEveryDelayPlusOnethCheck) {
    struct Case {
        int delay;
        std::vector<bool> answers;
    };
    // A delay of 3 refuses three checks, passes the fourth and starts counting again, so the
    // period is delay + 1. Zero and negative delays pass on each check.
    const Case cases[] = {
        {3, {false, false, false, true, false, false, false, true}},
        {0, {true, true, true}},
        {-1, {true, true}},
    };
    for (const Case& c : cases) {
        FrameDelayer delayer;
        delayer.delayNumber = c.delay;
        std::vector<bool> answers;
        for (size_t i = 0; i < c.answers.size(); ++i)
            answers.push_back(delayer.Check());
        EXPECT_EQ(answers, c.answers) << c.delay;
    }
}

}  // namespace
}  // namespace ZemExtension
