/*
 * Checks EaseValue against a table of known points on the curves, then checks the two ends of each
 * ease. A table row goes through EASE_AT, which takes the ease's identifier both as enum value and
 * as text, and EaseCaseName turns that text and the progress into the test's name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"
#include "tests/engine/tween/CaseName.h"

namespace engine {
namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    float t;
    float expected;

    friend void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name << " at " << c.t; }
};

class EaseValueTest : public ::testing::TestWithParam<EaseCase> {};

// A row names its ease once: the case is listed by it.
#define EASE_AT(ease, t, expected)     \
    EaseCase {                         \
#ease, Ease::ease, t, expected \
    }

// "InSine_at_50_percent"; progress below 0 reads "minus".
std::string EaseCaseName(const ::testing::TestParamInfo<EaseCase>& info) {
    // Rounding gives whole percents: 1.0f / 3 reads "33_percent". The sign is spelled out because
    // CaseName would fold a "-" into an underscore, and -1 would then read like 1.
    const long percent = std::lround(info.param.t * 100);
    return testing::CaseName(std::string(info.param.name) + " at " + (percent < 0 ? "minus " : "") +
                             std::to_string(std::labs(percent)) + " percent");
}

TEST_P(EaseValueTest, MatchesTheCurveAtFixedPoints) {
    const EaseCase& c = GetParam();
    // The expected values are rounded to five decimals, so the tolerance has to be wider than that
    // rounding.
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Points, EaseValueTest,
    ::testing::Values(
        EASE_AT(Linear, 0.25f, 0.25f), EASE_AT(InSine, 0.5f, 0.29289f), EASE_AT(OutSine, 0.5f, 0.70711f),
        EASE_AT(InOutSine, 0.25f, 0.14645f), EASE_AT(InOutSine, 0.75f, 0.85355f),
        EASE_AT(InQuad, 0.5f, 0.25f), EASE_AT(OutQuad, 0.5f, 0.75f), EASE_AT(InOutQuad, 0.25f, 0.125f),
        EASE_AT(InOutQuad, 0.75f, 0.875f), EASE_AT(InCubic, 0.5f, 0.125f), EASE_AT(OutCubic, 0.5f, 0.875f),
        EASE_AT(InOutCubic, 0.25f, 0.0625f), EASE_AT(InQuart, 0.5f, 0.0625f),
        EASE_AT(OutQuart, 0.5f, 0.9375f), EASE_AT(InQuint, 0.5f, 0.03125f), EASE_AT(InExpo, 0.5f, 0.03125f),
        EASE_AT(OutExpo, 0.5f, 0.96875f), EASE_AT(InCirc, 0.5f, 0.13397f), EASE_AT(OutCirc, 0.5f, 0.86603f),
        // Back eases dip below 0 or overshoot past 1.
        EASE_AT(InBack, 0.5f, -0.08770f), EASE_AT(OutBack, 0.5f, 1.08770f), EASE_AT(OutBack, 0.75f, 1.06414f),
        EASE_AT(InOutBack, 0.25f, -0.09968f), EASE_AT(InOutBack, 1.0f / 3, -0.04407f),
        EASE_AT(InOutBack, 0.75f, 1.09968f), EASE_AT(InElastic, 0.5f, -0.015625f),
        EASE_AT(OutElastic, 0.5f, 1.015625f), EASE_AT(OutBounce, 0.5f, 0.765625f),
        EASE_AT(InBounce, 0.5f, 0.234375f),
        // Progress outside [0, 1] is clamped.
        EASE_AT(OutBack, 1.5f, 1.0f), EASE_AT(InQuad, -1.0f, 0.0f)),
    EaseCaseName);

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The walk needs the enum to be contiguous, with Linear first and InOutBounce last. An ease
    // declared after InOutBounce would not be visited. The trace shows the ease as its number.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0), 0, 1e-6f);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1), 1, 1e-6f);
    }
}

}  // namespace
}  // namespace engine
