/*
 * Checks the math, random and text-formatting helpers by value, without starting an engine.
 * Rotations are mostly compared by what they do to a vector, since different quaternions or angle
 * triples can stand for the same turn. Tables of cases drive the angle and format checks. The
 * random checks reseed the shared generator themselves, so they don't depend on what ran before.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"
#include "tests/support/VectorAsserts.h"

namespace engine {
namespace {

using testing::ExpectNear;
constexpr float kTight = 1e-4f;

TEST(MathTest, EulerAppliesZThenXThenYAndRoundTrips) {
    // Yaw 90 turns forward to right; pitch 90 turns forward to down.
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::forward, Vec3::right, kTight);
    ExpectNear(Quat::Euler(90, 0, 0) * Vec3::forward, Vec3::down, kTight);
    // Products apply right to left, so the roll of 10 acts first, then pitch 20, then yaw 30.
    Quaternion zxy =
        Quat::AngleAxis(30, Vec3::up) * Quat::AngleAxis(20, Vec3::right) * Quat::AngleAxis(10, Vec3::forward);
    ExpectNear(Quat::Euler(20, 30, 10) * Vector3(1, 2, 3), zxy * Vector3(1, 2, 3), kTight);

    // The last two have a pitch of 90 and 270, where yaw and roll turn about the same axis.
    // ToEuler may then return other angles than it was given, so only the rotated vector is
    // compared.
    for (Vector3 e : {Vector3{20, 30, 10}, Vector3{350, 10, 200}, Vector3{90, 45, 0}, Vector3{270, 0, 30}}) {
        Quaternion q = Quat::Euler(e);
        Quaternion back = Quat::Euler(Quat::ToEuler(q));
        ExpectNear(back * Vector3(1, 2, 3), q * Vector3(1, 2, 3), 1e-3f);
    }
    // Angles come back wrapped: -10 reads as 350.
    ExpectNear(Quat::ToEuler(Quat::Euler(-10, 0, 0)), {350, 0, 0}, 1e-3f);
}

TEST(MathTest, LookRotationFacesForwardWithUpKept) {
    Quaternion q = Quat::LookRotation({1, 0, 1});
    ExpectNear(q * Vec3::forward, Vec3::Normalized({1, 0, 1}), kTight);
    ExpectNear(q * Vec3::up, Vec3::up, kTight);
    ExpectNear(Quat::LookRotation(Vec3::up) * Vec3::forward, Vec3::up, kTight);  // along up: still faces it
    EXPECT_EQ(Quat::LookRotation(Vec3::zero), Quat::identity);
}

TEST(MathTest, AngleHelpers) {
    struct Case {
        float current, target, delta;
    };
    // The delta is the shorter way round: 10 to 350 is 340 - 360 = -20, and 540 first drops a full
    // turn to 180. An exact half turn comes out as +180, not -180.
    for (Case c :
         {Case{0, 90, 90}, Case{10, 350, -20}, Case{350, 10, 20}, Case{0, 180, 180}, Case{0, 540, 180}}) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4) << c.current << " -> " << c.target;
    }
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::forward, Vec3::right, Vec3::up), 90, 1e-4);
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::forward, Vec3::left, Vec3::up), -90, 1e-4);
    ExpectNear(Vec3::ProjectOnPlane({1, 2, 3}, Vec3::up), {1, 0, 3}, kTight);
}

TEST(MathTest, MoveTowardsAndSmoothDampNeverOvershoot) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 0.3f), 0.3f);
    // Only 0.1 is left and the step is 0.3, so the result is the target itself.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1, 0.3f), 1);
    ExpectNear(Vec3::MoveTowards({0, 0, 0}, {0, 0, 2}, 5), {0, 0, 2}, kTight);
    // Both live outside the loop because each step continues from the previous value and velocity.
    // 200 steps of 1/60 s are about 3.3 s, some eleven smoothing times.
    float velocity = 0, value = 0;
    for (int i = 0; i < 200; ++i) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10, 1e-2);
}

TEST(MathTest, RandomRangesKeepTheirEnds) {
    Random::InitState(42);
    bool sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "the integer maximum is exclusive";
        // Without this a range that stopped at 1 would pass the two bounds checks.
        sawMax |= v == 2;
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        ASSERT_LE(Vec2::Magnitude(Random::InsideUnitCircle()), 1.0f);
    }
    EXPECT_TRUE(sawMax);
    // An empty range returns its minimum.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(7);
    float first = Random::Value();
    Random::InitState(7);
    EXPECT_EQ(Random::Value(), first) << "seeded runs repeat";
}

TEST(MathTest, PerlinNoiseIsSmoothAndInRange) {
    for (float x = 0; x < 10; x += 0.37f) {
        float a = Mathf::PerlinNoise(x, 1.5f), b = Mathf::PerlinNoise(x + 0.01f, 1.5f);
        ASSERT_GE(a, 0);
        ASSERT_LE(a, 1);
        ASSERT_LT(std::fabs(a - b), 0.05f);
    }
}

TEST(FormatTest, PositionalPlaceholders) {
    struct Case {
        std::string got, expected;
    };
    // Doubled braces print as single ones and use up no argument, and a placeholder without a
    // matching argument stays in the text as written.
    for (const Case& c : {
             Case{Format("{0} of {1}", 3, 5), "3 of 5"},
             Case{Format("{1}{0}{1}", "a", "b"), "bab"},
             Case{Format("{0} {1} {2}", true, 1.5f, 0.1), "True 1.5 0.1"},
             Case{Format("{{0}} {0}", 9), "{0} 9"},
             Case{Format("{2} stays", 1), "{2} stays"},
             Case{Format("big {0}", -8585923412547645440LL), "big -8585923412547645440"},
         }) {
        EXPECT_EQ(c.got, c.expected);
    }
}

}  // namespace
}  // namespace engine
