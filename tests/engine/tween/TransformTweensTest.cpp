/*
 * Runs the transform tweens on a child object and compares its position, rotation or scale with
 * values worked out by hand. Most tests start a tween, step a set time through Seconds and look at
 * the child under its parent. The path tests also cover waypoint reports, speed and curve shape,
 * the last on a TweenPath without any tween.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "tests/engine/tween/CaseName.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VectorAsserts.h"

namespace engine {
namespace {

using testing::ExpectNear;

class TransformTweensTest : public testing::EngineWith<TweenSystem> {
protected:
    void Seconds(double seconds, double dt = 0.05) { Step(static_cast<int>(seconds / dt + 0.5), dt); }

    Transform& parent = GameObject::Create("Parent")->transform();
    // The parent must be declared first, since members are initialised in that order and this one
    // takes its address.
    Transform& t = GameObject::Create("Mover", &parent)->transform();
};

TEST_F(TransformTweensTest, LocalAndWorldMovesUnderAMovedParent) {
    parent.SetPosition({10, 0, 0});
    Tweens::LocalMove(t, {0, 2, 0}, 1);
    Seconds(1);
    ExpectNear(t.Position(), {10, 2, 0});
    // World zero is local -10 under the parent at 10. The Z tween runs alongside, and the result
    // holds only if it leaves x and y alone and the move does not undo its z.
    Tweens::Move(t, {0, 0, 0}, 1);
    Tweens::LocalMoveAxis(t, Axis::Z, 3, 1);  // another channel at the same time
    Seconds(1);
    ExpectNear(t.LocalPosition(), {-10, 0, 3});
}

TEST_F(TransformTweensTest, FastRotationTakesTheShortWayAndBeyond360TurnsFully) {
    Transform& other = GameObject::Create("Other")->transform();
    Tweens::LocalRotate(t, Vector3{0, 270, 0}, 1, RotateMode::Fast).SetEase(Ease::Linear);
    Tweens::LocalRotate(other, Vector3{0, 720, 0}, 1, RotateMode::Beyond360).SetEase(Ease::Linear);
    Seconds(0.5);
    // The short way to 270 is -90: halfway is -45.
    EXPECT_NEAR(Quat::Angle(t.LocalRotation(), Quat::Euler(0, -45, 0)), 0, 0.1f);
    // A rotation of 360 looks the same as none, so this check alone would pass for an object that
    // never turned. The one at 0.75, where 540 equals 180, shows the turning.
    EXPECT_NEAR(Quat::Angle(other.LocalRotation(), Quat::Euler(0, 360, 0)), 0, 0.1f);
    Seconds(0.25);
    EXPECT_NEAR(Quat::Angle(other.LocalRotation(), Quat::Euler(0, 180, 0)), 0, 0.1f);
}

TEST_F(TransformTweensTest, IncrementalRelativeSpinKeepsTurning) {
    Tweens::LocalRotate(t, Vector3{0, 90, 0}, 1, RotateMode::Beyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // Two full loops and a half make 2.5 * 90 = 225 degrees. If each loop started over, the angle
    // would be 45.
    Seconds(2.5);
    EXPECT_NEAR(Quat::Angle(t.LocalRotation(), Quat::Euler(0, 225, 0)), 0, 0.1f);
}

TEST_F(TransformTweensTest, QuaternionRotationReachesItsEnd) {
    const Quaternion end = Quat::Euler(30, 60, 0);
    Tweens::Rotate(t, end, 0.5f);
    Seconds(0.5);
    // The angle between the two is compared, not the components, because a quaternion and its
    // negative are the same rotation.
    EXPECT_NEAR(Quat::Angle(t.Rotation(), end), 0, 0.1f);
}

TEST_F(TransformTweensTest, JumpArcsAbovTheLineAndLandsOnTheEnd) {
    // Two jumps of height 2 share the second, so each arc lasts 0.5 and covers 2 units of x.
    Tweens::LocalJump(t, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    Seconds(0.25);
    ExpectNear(t.LocalPosition(), {1, 2, 0});  // top of the first arc
    Seconds(0.25);
    ExpectNear(t.LocalPosition(), {2, 0, 0});  // between the arcs
    Seconds(0.5);
    ExpectNear(t.LocalPosition(), {4, 0, 0});
}

// The reached list holds the waypoint indices in the order they must be reported, over all loops.
struct WaypointCase {
    const char* name;
    int loops;
    LoopType type;
    bool closed;
    std::vector<int> reached;

    friend void PrintTo(const WaypointCase& c, std::ostream* os) { *os << c.name; }
};

class PathWaypointTest : public TransformTweensTest, public ::testing::WithParamInterface<WaypointCase> {};

TEST_P(PathWaypointTest, ReportsEachWaypointFromIndexZero) {
    const WaypointCase& c = GetParam();
    std::vector<int> reached;
    PathOptions options;
    options.closed = c.closed;
    Tweens::Path(t, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, 1, options)
        .SetLoops(c.loops, c.type)
        .OnWaypointChange([&](int i) { reached.push_back(i); });
    // The longest case lasts 2 seconds; the rest of the time shows that nothing is reported after
    // the end.
    Seconds(3, 0.02);
    EXPECT_EQ(reached, c.reached);
}

// A waypoint where one loop ends and the next begins is reported once: the yoyo turns at 2, and
// the closed path passes 0 between its loops. The open restart jumps from 2 back to 0, so there 0
// counts as newly reached.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathWaypointTest,
    ::testing::Values(WaypointCase{"once", 1, LoopType::Restart, false, {0, 1, 2}},
                      WaypointCase{"restart", 2, LoopType::Restart, false, {0, 1, 2, 0, 1, 2}},
                      WaypointCase{"yoyo", 2, LoopType::Yoyo, false, {0, 1, 2, 1, 0}},
                      WaypointCase{"closed", 1, LoopType::Restart, true, {0, 1, 2, 0}},
                      WaypointCase{"closed restart", 2, LoopType::Restart, true, {0, 1, 2, 0, 1, 2, 0}}),
    testing::ByCaseName());

TEST_F(TransformTweensTest, SpeedBasedPathTakesItsLengthOverTheSpeed) {
    bool done = false;
    // For a speed-based path the third argument is units per second: 3 + 4 = 7 units at 2 per
    // second take 3.5 seconds.
    Tween path = Tweens::Path(t, {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, 2, {})
                     .SetSpeedBased()
                     .SetEase(Ease::Linear)
                     .OnComplete([&] { done = true; });
    Seconds(2.0);
    EXPECT_FLOAT_EQ(path.Duration(), 3.5f);
    ExpectNear(t.Position(), {3, 1, 0});  // 4 units along a 7-unit path
    Seconds(1.5);
    EXPECT_TRUE(done);
    ExpectNear(t.Position(), {3, 4, 0});
}

TEST_F(TransformTweensTest, CurvedPathPassesThroughItsWaypoints) {
    const std::vector<Vector3> points{{0, 0, 0}, {2, 0, 2}, {4, 0, 0}};
    TweenPath path(points, PathType::CatmullRom, 10, false);
    // WaypointDistances gives the distance along the curve for a waypoint's index, and PointAt
    // turns a distance back into a point.
    ExpectNear(path.PointAt(path.WaypointDistances()[1]), points[1]);
    ExpectNear(path.PointAt(path.Length()), points[2]);
    // The two straight lines between the points are equally long, and a curve through all three
    // cannot be shorter than their sum.
    EXPECT_GT(path.Length(), 2 * Vec3::Distance(points[0], points[1]) - 1e-3f);
}

TEST_F(TransformTweensTest, PunchSwingsTowardsThePunchAndSettlesBack) {
    t.SetLocalScale({1, 1, 1});
    Tweens::PunchScale(t, {0.5f, 0.5f, 0.5f}, 1, 1, 0);
    Seconds(0.25);
    // One full swing lasts the whole second, so at a quarter the scale is 1 + 0.5 * 1 * 0.75 =
    // 1.375. At three quarters the sine is negative, and that half of the swing is held at the
    // start.
    EXPECT_NEAR(t.LocalScale().x, 1.375f, 1e-3f);  // sin peak, faded by a quarter
    Seconds(0.5);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-3f);  // elasticity 0: never below the start
    Seconds(0.25);
    ExpectNear(t.LocalScale(), {1, 1, 1});
}

TEST_F(TransformTweensTest, ShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    // A fixed seed makes the shake the same on each run.
    Random::InitState(7);
    t.SetLocalPosition({1, 2, 3});
    Tweens::ShakePosition(t, 1, {0.3f, 0.3f, 0.3f}, 20, 90, true);
    float farthest = 0;
    // 50 frames of 0.02 cover the whole second, so the last check sees the finished shake.
    for (int i = 0; i < 50; ++i) {
        Step(1, 0.02);
        const Vector3 offset = t.LocalPosition() - Vector3{1, 2, 3};
        EXPECT_LE(std::abs(offset.x), 0.3f + 1e-4f);
        farthest = std::max(farthest, Vec3::Magnitude(offset));
    }
    // Without this, a shake that never moved would pass the limit above.
    EXPECT_GT(farthest, 0.1f);
    ExpectNear(t.LocalPosition(), {1, 2, 3});
}

}  // namespace
}  // namespace engine
