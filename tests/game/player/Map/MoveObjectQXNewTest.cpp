#include "game/player/Map/MoveObjectQXNew.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kFrame = 0.02f;

class MoveObjectTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    // A mover (inactive until Begin) with points at the given world positions.
    MoveObjectQXNew& Mover(const std::vector<Vector3>& positions) {
        GameObject* go = GameObject::Create("Platform");
        go->SetActive(false);
        auto& mover = go->AddComponent<MoveObjectQXNew>();
        for (Vector3 p : positions) {
            GameObject* point = GameObject::Create("Point");
            point->transform().SetPosition(p);
            mover.points.push_back(&point->transform());
        }
        return mover;
    }
    static void Begin(MoveObjectQXNew& mover) { mover.gameObject().SetActive(true); }
    void Run(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    static Vector3 Facing(engine::Quaternion q) { return q * Vector3{0, 0, 1}; }
};

TEST_F(MoveObjectTest, YoyoTurnsAboutAtBothEnds) {
    // Along +x and back, 1 s each way; the facing snaps (Lerp at rate 1000 a second).
    MoveObjectQXNew& mover = Mover({{0, 0, 0}, {5, 2, 0}, {10, 0, 0}});
    mover.timeMove = 1;
    mover.lookAtTarget = true;
    mover.rotationSpeed = 1000;
    Begin(mover);

    struct Case {
        float at;        // seconds since the start
        float facingX;   // expected x of the facing, height ignored
        bool backwards;  // the direction flag
    };
    const Case cases[] = {
        {0.3f, 1, false},  // first leg
        {0.7f, 1, false},  // past the middle point, going on
        {1.1f, -1, true},  // turned about at the last point
        {1.7f, -1, true},  // past the middle point on the way back
        {2.1f, 1, false},  // turned about again at the first point
    };
    float now = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        Run(c.at - now);
        now = c.at;
        const Vector3 facing = Facing(mover.transform().Rotation());
        EXPECT_NEAR(facing.x, c.facingX, 1e-3f);
        EXPECT_NEAR(facing.y, 0, 1e-3f);
        EXPECT_EQ(mover.tempDir, c.backwards);
    }
}

TEST_F(MoveObjectTest, ClosedRestartLoopCirclesWithoutAJump) {
    // A 4 x 4 square, 16 units in 1.6 s: 0.2 units a frame.
    MoveObjectQXNew& mover = Mover({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}});
    mover.timeMove = 1.6f;
    mover.closedPath = true;
    mover.loopType = engine::LoopType::Restart;
    Begin(mover);
    Step(2, kFrame);  // the delay waits a frame at least
    ASSERT_EQ(mover.Path().size(), 5u);
    EXPECT_EQ(mover.Path().back(), mover.Path().front());

    Vector3 last = mover.transform().Position();
    float longest = 0;
    bool backAtStart = false;
    for (int frame = 0; frame < 200; ++frame) {  // about two and a half rounds
        Step(1, kFrame);
        const Vector3 now = mover.transform().Position();
        longest = std::max(longest, glm::length(now - last));
        if (frame > 10 && glm::length(now) < 0.25f) backAtStart = true;
        last = now;
    }
    EXPECT_LE(longest, 0.2f + 1e-3f);
    EXPECT_TRUE(backAtStart);
}

TEST_F(MoveObjectTest, ReversedPathStartsAtTheLastPointAfterItsDelay) {
    MoveObjectQXNew& mover = Mover({{0, 0, 0}, {10, 0, 0}});
    mover.timeMove = 1;
    mover.timeDelay = 0.5f;
    mover.reversePath = true;
    mover.transform().SetPosition({0, 5, 0});
    Begin(mover);
    Run(0.4f);
    EXPECT_EQ(mover.transform().Position(), (Vector3{0, 5, 0}));
    Run(0.15f);
    EXPECT_GT(mover.transform().Position().x, 9);
    EXPECT_FLOAT_EQ(mover.transform().Position().y, 0);
}

TEST_F(MoveObjectTest, MoveAgainStopsTheRunningPath) {
    MoveObjectQXNew& mover = Mover({{0, 0, 0}, {10, 0, 0}});
    mover.timeMove = 1;
    Begin(mover);
    Run(0.5f);
    engine::Tween first = mover.tween;
    ASSERT_TRUE(first.IsActive());

    mover.Move();
    EXPECT_FALSE(first.IsActive());
    Run(0.1f);
    EXPECT_TRUE(mover.tween.IsActive());
    EXPECT_LT(mover.transform().Position().x, 2);  // begun again from the first point
}

TEST_F(MoveObjectTest, DebugLogsEachPointReached) {
    engine::LogCapture log;
    MoveObjectQXNew& mover = Mover({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    mover.timeMove = 1;
    mover.useDebug = true;
    Begin(mover);
    Run(1.1f);
    for (const char* line : {"Index: 0", "Index: 1", "Index: 2"})
        EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(MoveObjectTest, APathUnderTwoPointsWarnsAndStaysPut) {
    for (const std::vector<Vector3>& points : {std::vector<Vector3>{}, std::vector<Vector3>{{3, 0, 0}}}) {
        SCOPED_TRACE(points.size());
        engine::LogCapture log;
        MoveObjectQXNew& mover = Mover(points);
        mover.timeMove = 1;
        mover.closedPath = true;
        mover.lookAtTarget = true;
        Begin(mover);
        Run(0.5f);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "at least two points"));
        EXPECT_FALSE(mover.tween.IsActive());
        EXPECT_EQ(mover.transform().Position(), (Vector3{0, 0, 0}));
    }
}

}  // namespace
