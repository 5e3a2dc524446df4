/*
 * Checks the value of a curve between its keys, outside them, after keys are added out of order
 * and when read from JSON. The expected numbers come from cubic interpolation with the slopes the
 * keys carry.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/data/JsonRecord.h"

namespace engine {
namespace {

TEST(AnimationCurveTest, InterpolatesBetweenKeysWithTheirTangents) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // An infinite slope on both sides of a segment makes it a step: the earlier value holds until
    // the time of the next key.
    const float step = std::numeric_limits<float>::infinity();
    // With flat slopes the ease is 3t^2 - 2t^3, so 0.1 gives 0.03 - 0.002 = 0.028. The middle
    // segment gets its keys out of order; once sorted, 1.5 lies halfway between the values 1 and
    // 5, which is 3.
    const Case cases[] = {
        {"no keys", AnimationCurve(), 3, 0},
        {"one key", AnimationCurve({{1, 7, 0, 0}}), 5, 7},
        {"linear halfway", AnimationCurve::Linear(0, 0, 2, 10), 1, 5},
        {"linear quarter", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        {"ease halfway", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease starts slow", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.1f, 0.028f},
        {"middle segment", AnimationCurve({{2, 5, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}}), 1.5f, 3},
        {"step holds the value", AnimationCurve({{0, 1, 0, step}, {1, 4, step, 0}}), 0.99f, 1},
        {"step reaches the next key", AnimationCurve({{0, 1, 0, step}, {1, 4, step, 0}}), 1, 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-4f) << c.what;
}

TEST(AnimationCurveTest, WrapModesDecideOutsideTheKeys) {
    struct Case {
        WrapMode mode;
        float time;
        float expected;
    };
    // The value is ten times the wrapped time. Loop takes 2.5 and -0.5 both to 0.5; PingPong runs
    // backwards on the second pass, so 1.75 becomes 0.25, and -0.25 is mirrored to 0.25 as well.
    const Case cases[] = {
        {WrapMode::Clamp, 3.5f, 10},       {WrapMode::Clamp, -1, 0},           {WrapMode::Loop, 2.5f, 5},
        {WrapMode::Loop, -0.5f, 5},        {WrapMode::PingPong, 1.5f, 5},      {WrapMode::PingPong, 2.5f, 5},
        {WrapMode::PingPong, 1.75f, 2.5f}, {WrapMode::PingPong, -0.25f, 2.5f},
    };
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 10);
        curve.SetPreWrapMode(c.mode);
        curve.SetPostWrapMode(c.mode);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-4f)
            << "mode " << static_cast<int>(c.mode) << " at " << c.time;
    }
}

TEST(AnimationCurveTest, AddedKeysKeepTheCurveInTimeOrder) {
    AnimationCurve curve;
    curve.AddKey({1, 10, 0, 0});
    curve.AddKey({0, 0, 0, 0});
    curve.AddKey({0.5f, 8, 0, 0});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[1].time, 0.5f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 8, 1e-5f);
}

TEST(AnimationCurveTest, AnAuthoredCurveReadsFromItsFields) {
    auto read = FromJson<AnimationCurve>(
        R"({"keys":[{"time":0,"value":0,"outTangent":2},{"time":1,"value":2,"inTangent":2}],"postWrapMode":1})");
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_TRUE(read.error.empty()) << read.error;
    // Slope 2 at both ends with a rise of 2 over a time of 1 is a straight line, so 0.5 gives 1.
    // Looping takes 1.25 to 0.25, which gives 0.5.
    EXPECT_NEAR(read.value->Evaluate(0.5f), 1, 1e-5f);
    EXPECT_NEAR(read.value->Evaluate(1.25f), 0.5f, 1e-5f) << "loops after the last key";
}

}  // namespace
}  // namespace engine
