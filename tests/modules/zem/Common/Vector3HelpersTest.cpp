/*
 * Checks geometry helpers for directions, paths, boxes, lines and rounding, plus the conversion of
 * hex texts to colours. All inputs are plain values, so no engine is needed. The cases concentrate
 * on degenerate input, such as a segment of no length or a zero direction, and on values lying
 * exactly on a boundary.
 */
#include <gtest/gtest.h>

#include <vector>

#include "modules/zem/Common/ColorExtension.h"
#include "modules/zem/Common/Vector3Extension.h"
#include "tests/support/VectorAsserts.h"

namespace ZemExtension {
namespace {

using namespace Vector3Extension;

constexpr float kTight = 1e-4f;

TEST(Vector3HelpersTest, ConeListsPlusAngleTwice) {
    const std::vector<engine::Vector3> rays = GetConeDirections({0, 0, 1}, 30, 2);
    ASSERT_EQ(rays.size(), 4u);
    // Two steps of 30 degrees give four rays, and +30 appears at index 1 and again at index 3.
    // Code that handles each ray in turn meets that direction twice.
    const float angles[] = {-30, 30, 0, 30};
    for (size_t i = 0; i < rays.size(); ++i)
        EXPECT_NEAR(engine::Vec3::SignedAngle({0, 0, 1}, rays[i], engine::Vec3::up), angles[i], 1e-3) << i;
}

TEST(Vector3HelpersTest, SplitResamplesEvenlyAndKeepsEnds) {
    const std::vector<engine::Vector3> line{{0, 0, 0}, {10, 0, 0}};
    // A count of 0 still yields a usable path: the spacing is the full length of 10, and the end
    // point then appears twice.
    const std::vector<engine::Vector3> byZero = Split(line, 0);
    ASSERT_EQ(byZero.size(), 3u);
    engine::testing::ExpectNear(byZero[1], {10, 0, 0}, kTight);
    engine::testing::ExpectNear(byZero[2], {10, 0, 0}, kTight);

    const std::vector<engine::Vector3> bent{{0, 0, 0}, {3, 0, 0}, {3, 0, 3}};
    // The path is 6 long measured round the bend, so a count of 3 gives the spacing 6 / 2 = 3. The
    // end is then added once more, which makes 4 points.
    const std::vector<engine::Vector3> points = Split(bent, 3);  // spacing 3
    ASSERT_EQ(points.size(), 4u);
    engine::testing::ExpectNear(points[1], {3, 0, 0}, kTight);
    engine::testing::ExpectNear(points[2], {3, 0, 3}, kTight);

    const std::vector<engine::Vector3> tiny{{0, 0, 0}, {0.001f, 0, 0}};
    EXPECT_EQ(Split(tiny, 5), tiny) << "spacing below 0.01 keeps the input";
    // A float argument is a distance, not a count: 10 / 2.5 gives 4 points, and the repeated end
    // makes 5.
    EXPECT_EQ(Split(line, 2.5f).size(), 5u) << "4 points: 3 spacings, then the end once more";
}

TEST(Vector3HelpersTest, RectSegmentAndProjectionEdges) {
    // The third vector holds half sizes: a centre at 1 and a half size of 2 put the face at x = 3,
    // which counts as outside.
    EXPECT_FALSE(IsInRect({3, 0, 0}, {1, 0, 0}, {2, 1, 1})) << "exactly at the half-extent";
    EXPECT_TRUE(IsInRect({2.9f, 0, 0}, {1, 0, 0}, {2, 1, 1}));
    // Projections past the end are clamped to it, so x = 20 becomes 10. A segment whose ends
    // coincide gives that point back.
    engine::testing::ExpectNear(ClosestPointOnLineSegment({20, 1, 0}, {0, 0, 0}, {10, 0, 0}), {10, 0, 0},
                                kTight);
    engine::testing::ExpectNear(ClosestPointOnLineSegment({5, 3, 0}, {0, 0, 0}, {10, 0, 0}), {5, 0, 0},
                                kTight);
    engine::testing::ExpectNear(ClosestPointOnLineSegment({5, 3, 0}, {1, 1, 1}, {1, 1, 1}), {1, 1, 1},
                                kTight);
    engine::testing::ExpectNear(GetProjectionPoint({2, 5, 0}, {1, 0, 0}, {0, 0, 0}), {2, 0, 0}, kTight);
    // A zero direction defines no line to project on, so the result is the point the line was to
    // pass through.
    engine::testing::ExpectNear(GetProjectionPoint({2, 5, 0}, {0, 0, 0}, {7, 7, 7}), {7, 7, 7}, kTight);
    engine::testing::ExpectNear(GetRandomInRange({1, 2, 3}, 0), {1, 2, 3}, kTight);
}

TEST(Vector3HelpersTest, RoundGoesHalfToEven) {
    // At two digits, 12.5 goes to 12 and 37.5 to 38, each to the even neighbour. Both inputs are
    // exact in binary, so these are true ties.
    engine::testing::ExpectNear(Round({0.125f, 0.375f, -2.5f}, 2), {0.12f, 0.38f, -2.5f}, kTight);
    engine::testing::ExpectNear(Round({2.5f, 3.5f, -0.5f}, 0), {2, 4, 0}, kTight);
    EXPECT_NEAR(GetRightZAngle({0, 1, 0}), 90, 1e-3);
}

TEST(ColorExtensionTest, HexTextsReadAndWrite) {
    struct Case {
        const char* text;
        bool parses;
        engine::Color color;
    };
    // Three digits are doubled, so F00 means FF0000, and a missing alpha means opaque. Without the
    // leading # or with a character that is not a hex digit, the fallback is returned.
    const Case cases[] = {
        {"#FF000080", true, {1, 0, 0, 128 / 255.0f}},
        {"#00ff00", true, {0, 1, 0, 1}},
        {"#F00", true, {1, 0, 0, 1}},
        {"#GG0000", false, {}},
        {"FF0000", false, {}},
        {"", false, {}},
    };
    const engine::Color fallback{0.5f, 0.5f, 0.5f, 0.5f};
    for (const Case& c : cases)
        EXPECT_EQ(ColorExtension::ToColor(c.text, fallback), c.parses ? c.color : fallback) << c.text;
    // Colours are compared as 8 bit channels: 0.999 * 255 is 254.7 and rounds to 255, the same as
    // 1. In the next check 0.99 gives 252 and differs.
    EXPECT_TRUE(ColorExtension::SameHexaCode({1, 0, 0, 1}, {0.999f, 0.001f, 0, 1}));
    EXPECT_FALSE(ColorExtension::SameHexaCode({1, 0, 0, 1}, {0.99f, 0, 0, 1}));
}

}  // namespace
}  // namespace ZemExtension
