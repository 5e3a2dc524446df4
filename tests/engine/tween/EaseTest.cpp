#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseValueTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValueTest, MatchesTheCurveAtFixedPoints) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Points, EaseValueTest,
    ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InSine, 0.5f, 0.29289f},
                      EaseCase{Ease::OutSine, 0.5f, 0.70711f}, EaseCase{Ease::InOutSine, 0.25f, 0.14645f},
                      EaseCase{Ease::InOutSine, 0.75f, 0.85355f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
                      EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                      EaseCase{Ease::InQuart, 0.5f, 0.0625f}, EaseCase{Ease::OutQuart, 0.5f, 0.9375f},
                      EaseCase{Ease::InQuint, 0.5f, 0.03125f}, EaseCase{Ease::InExpo, 0.5f, 0.03125f},
                      EaseCase{Ease::OutExpo, 0.5f, 0.96875f}, EaseCase{Ease::InCirc, 0.5f, 0.13397f},
                      EaseCase{Ease::OutCirc, 0.5f, 0.86603f},
                      // Back eases dip below 0 or overshoot past 1.
                      EaseCase{Ease::InBack, 0.5f, -0.08770f}, EaseCase{Ease::OutBack, 0.5f, 1.08770f},
                      EaseCase{Ease::OutBack, 0.75f, 1.06414f}, EaseCase{Ease::InOutBack, 0.25f, -0.04385f},
                      EaseCase{Ease::InElastic, 0.5f, -0.015625f},
                      EaseCase{Ease::OutElastic, 0.5f, 1.015625f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                      EaseCase{Ease::InBounce, 0.5f, 0.234375f},
                      // Progress outside [0, 1] is clamped.
                      EaseCase{Ease::OutBack, 1.5f, 1.0f}, EaseCase{Ease::InQuad, -1.0f, 0.0f}));

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0), 0, 1e-6f);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1), 1, 1e-6f);
    }
}

}  // namespace
}  // namespace engine
