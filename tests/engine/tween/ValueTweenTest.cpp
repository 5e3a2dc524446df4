/*
 * Checks that a one-second linear tween is halfway after half its time and at its end after all of
 * it. One typed test body runs for five value types: Values supplies the endpoints and midpoint,
 * and Gap turns a difference into one float so that a single tolerance fits them all. Time moves
 * only when a test steps the engine.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// start, end and the value halfway on a linear tween, for every value type.
template <class T>
struct Values;
template <>
struct Values<float> {
    static float Start() { return -1; }
    static float End() { return 3; }
    static float Half() { return 1; }
};
template <>
struct Values<Vector2> {
    static Vector2 Start() { return {0, 2}; }
    static Vector2 End() { return {4, -2}; }
    static Vector2 Half() { return {2, 0}; }
};
template <>
struct Values<Vector4> {
    static Vector4 Start() { return {0, 0, 0, 0}; }
    static Vector4 End() { return {2, 4, 6, 8}; }
    static Vector4 Half() { return {1, 2, 3, 4}; }
};
template <>
struct Values<Color> {
    static Color Start() { return Color::Black(); }
    static Color End() { return Color::White().WithAlpha(0); }
    static Color Half() { return {0.5f, 0.5f, 0.5f, 0.5f}; }
};
// The end is given as the negated quaternion: the same rotation, which must not turn the long way.
template <>
struct Values<Quaternion> {
    static Quaternion Start() { return Quat::identity; }
    // The long way would be -270 degrees, putting the midpoint at -135 instead of 45.
    static Quaternion End() { return -Quat::Euler(0, 90, 0); }
    static Quaternion Half() { return Quat::Euler(0, 45, 0); }
};

float Gap(float a, float b) {
    return std::abs(a - b);
}
float Gap(Vector2 a, Vector2 b) {
    return glm::length(a - b);
}
float Gap(Vector4 a, Vector4 b) {
    return glm::length(a - b);
}
float Gap(Color a, Color b) {
    return glm::length(Vector4(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a));
}
float Gap(Quaternion a, Quaternion b) {
    return Quat::Angle(a, b) / 180;
}

// A type added to ValueTypes also needs a Values specialisation and a Gap overload.
template <class T>
class ValueTweenTest : public testing::EngineWith<TweenSystem> {};

using ValueTypes = ::testing::Types<float, Vector2, Vector4, Color, Quaternion>;
TYPED_TEST_SUITE(ValueTweenTest, ValueTypes);

TYPED_TEST(ValueTweenTest, PassesHalfwayAndReachesTheEnd) {
    using V = Values<TypeParam>;
    TypeParam value = V::Start();
    Tweens::To<TypeParam>([&] { return value; }, [&](TypeParam v) { value = v; }, V::End(), 1)
        .SetEase(Ease::Linear);
    // Ten steps of 0.05 make 0.5 of the 1 second.
    this->Step(10, 0.05);
    EXPECT_LT(Gap(value, V::Half()), 1e-3f);
    this->Step(10, 0.05);
    EXPECT_LT(Gap(value, V::End()), 1e-3f);
}

TEST(ToAlphaTest, ChangesOnlyTheAlpha) {
    Engine engine(std::make_unique<ManualClock>());
    engine.AddSystem<TweenSystem>();
    Color color = Color::Red().WithAlpha(1);
    Tweens::ToAlpha([&] { return color; }, [&](Color c) { color = c; }, 0, 1).SetEase(Ease::Linear);
    // Engine::Step takes the time first, then the count: two steps of 0.25 bring alpha from 1 to
    // 0.5.
    engine.Step(0.25, 2);
    EXPECT_EQ(color, Color::Red().WithAlpha(0.5f));
}

}  // namespace
}  // namespace engine
