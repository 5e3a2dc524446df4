/*
 * Checks a component that animates an object's position and rotation and the scale of a separate
 * graphic, above all how one animation replaces, outlives or ends another. The tests step the
 * tween system in short fixed frames and read the transforms at chosen moments. Finish callbacks
 * append to calls, which shows which animations completed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GamePlay/MovingCTransformQXNew.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kTolerance = 1e-3f;

class MovingCTransformTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    MovingCTransformTest() {
        GameObject& object = *GameObject::Create("Item");
        item = &object.transform();
        // The graphic is a child, so swells and punches change its scale without touching the
        // scale of the item that carries the position.
        graphic = &GameObject::Create("Graphic", item)->transform();
        mover = &object.AddComponent<MovingCTransformQXNew>();
        mover->graphic = *graphic;
        Step();
    }

    // Steps whole frames of 1/100 s so that the moments below land on frame ends.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 100 + 0.5f), 0.01); }
    float GraphicScale() const { return graphic->LocalScale().x; }
    Vector3 Position() const { return item->Position(); }

    engine::Transform* item;
    engine::Transform* graphic;
    MovingCTransformQXNew* mover;
    std::vector<std::string> calls;
};

TEST_F(MovingCTransformTest, ASecondMoveReplacesTheFirstWhoseFinishNeverRunsThenArrivesWithAPunch) {
    mover->LocalMove({4, 0, 0}, 1, [this] { calls.push_back("first"); });
    mover->LocalRotate({0, 90, 0}, 1);
    StepSeconds(0.5f);
    mover->LocalMove({0, 0, 2}, 0.5f, [this] {
        calls.push_back("second");
        EXPECT_NEAR(GraphicScale(), 1, kTolerance) << "the punch starts after finish";
    });
    // The first move reached x 2 in half its time. Halfway through the second, which leads back to
    // x 0, the item is at x 1.
    StepSeconds(0.25f);
    EXPECT_NEAR(Position().x, 1, kTolerance) << "the second move starts where the first stopped";
    StepSeconds(0.25f);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_NEAR(Position().z, 2, kTolerance);
    EXPECT_NEAR(mover->transform().LocalEulerAngles().y, 90, 0.05f) << "a move leaves the turn running";

    // The punch peaks at 1.2 after 0.1 s and is back at 1 after 0.3 s.
    StepSeconds(0.1f);
    EXPECT_NEAR(GraphicScale(), 1.2f, kTolerance);
    StepSeconds(0.2f);
    EXPECT_NEAR(GraphicScale(), 1, kTolerance);
    // The extra second gives the replaced move's finish time to show up late; one call in total
    // proves it was dropped.
    StepSeconds(1);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MovingCTransformTest, AJumpSwellsTheGraphicOnTheWayAndFinishesWithoutAPunch) {
    // The jump takes 1 s and rises 2, so at 0.5 s the item is at its highest and the swell at its
    // fullest.
    mover->Jump({3, 0, 0}, 1, 2, [this] { calls.push_back("landed"); });
    StepSeconds(0.5f);
    EXPECT_NEAR(GraphicScale(), 1.2f, kTolerance);
    EXPECT_NEAR(Position().y, 2, kTolerance) << "the top of a one-jump arc";
    EXPECT_TRUE(calls.empty());
    StepSeconds(0.5f);
    EXPECT_NEAR(GraphicScale(), 1, kTolerance);
    EXPECT_NEAR(Position().x, 3, kTolerance);
    EXPECT_EQ(calls, std::vector<std::string>{"landed"});
    StepSeconds(0.05f);
    EXPECT_NEAR(GraphicScale(), 1, kTolerance) << "no punch after a jump";
}

TEST_F(MovingCTransformTest, APunchDuringAJumpStopsTheSwellButNotTheArc) {
    mover->Jump({3, 0, 0}, 1, 2, [this] { calls.push_back("landed"); });
    StepSeconds(0.2f);
    // The punch takes over the graphic's scale. At 0.5 s, where an undisturbed swell would stand
    // at 1.2, the scale is 1, yet the landing still comes at 1 s.
    mover->ImpressScale();
    StepSeconds(0.3f);
    EXPECT_NEAR(GraphicScale(), 1, kTolerance) << "the punch is over and the swell never resumes";
    StepSeconds(0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"landed"});
}

TEST_F(MovingCTransformTest, PlacingTheObjectOrDestroyingTheMoverEndsAMoveSilently) {
    mover->WorldMove({5, 0, 0}, 1, [this] { calls.push_back("placed"); });
    StepSeconds(0.5f);
    mover->SetPosition({0, 1, 0});
    // Runs past the moment the move would have ended, so a surviving tween would shift the item or
    // add "placed".
    StepSeconds(1);
    EXPECT_EQ(Position(), (Vector3{0, 1, 0}));

    mover->LocalJump({0, 0, 5}, 1, 1, [this] { calls.push_back("destroyed"); });
    mover->Scale(3, 1, [this] { calls.push_back("scaled"); });
    StepSeconds(0.5f);
    // Only the component is destroyed, so both transforms can still be read. Values short of the
    // targets 5 and 3 show that the tweens stopped where they were and did not jump to their ends.
    engine::Destroy(mover);
    StepSeconds(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_LT(Position().z, 5);
    EXPECT_LT(GraphicScale(), 3);
}

TEST_F(MovingCTransformTest, ScaleUpGrowsTheGraphicFromNothing) {
    mover->ScaleUp();
    // Read before any frame has run: the scale drops to 0 within the call itself, then reaches 1
    // after 0.5 s.
    EXPECT_EQ(GraphicScale(), 0);
    StepSeconds(0.25f);
    EXPECT_GT(GraphicScale(), 0);
    EXPECT_LT(GraphicScale(), 1);
    StepSeconds(0.25f);
    EXPECT_NEAR(GraphicScale(), 1, kTolerance);
}

}  // namespace
