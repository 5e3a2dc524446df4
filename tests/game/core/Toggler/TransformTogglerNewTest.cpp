/*
 * Samples a TransformTogglerNew in mid-motion to check its timing and its path, not just its end
 * pose. The fixture puts the door in its closed pose; each test then sets the fields, opens, and
 * reads the transform after a counted number of frames at 60 a second.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Toggler/TransformTogglerNew.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

class TransformTogglerNewTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    TransformTogglerNewTest() {
        toggler.main = door.transform();
        toggler.SetState(false);
    }
    engine::Transform& t() { return door.transform(); }

    // Declared before the toggler, which is created on it; members are initialised in this order.
    GameObject& door = *GameObject::Create("Door");
    TransformTogglerNew& toggler = door.AddComponent<TransformTogglerNew>();
};

TEST_F(TransformTogglerNewTest, SpeedBaseTimesThePositionOnlyAndOnlyThePositionReports) {
    toggler.setSpeedBase = true;
    toggler.timeOpen = 2;  // units a second for the position, seconds for the rest
    toggler.openConfig = {{1, 0, 0}, {0, 90, 0}, {5, 5, 5}};
    int reports = 0;
    toggler.Open([&] { ++reports; });

    Step(36);  // 0.6 s: the 1-unit move is over
    EXPECT_EQ(reports, 1);
    EXPECT_NEAR(t().LocalPosition().x, 1, 1e-4);
    // At an even pace, 0.6 s of 2 s is 30 percent: 27 degrees of 90, and a scale of 1 + 0.3 * 4 =
    // 2.2.
    const float turned = engine::Quat::Angle(t().LocalRotation(), engine::Quat::identity);
    EXPECT_GT(turned, 20);
    EXPECT_LT(turned, 35);
    EXPECT_GT(t().LocalScale().x, 1.5f);
    EXPECT_LT(t().LocalScale().x, 2.5f);

    Step(90);  // 2.1 s
    EXPECT_NEAR(t().LocalEulerAngles().y, 90, 1e-2);
    EXPECT_NEAR(t().LocalScale().x, 5, 1e-4);
    EXPECT_EQ(reports, 1);
}

TEST_F(TransformTogglerNewTest, OpenJumpsEasedByTheCurveAndCloseMovesStraightEasedByEase) {
    toggler.doJump = true;
    toggler.jumpForce = 1;
    toggler.jumpCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    toggler.ease = engine::Ease::InQuad;
    toggler.timeOpen = 0.5f;
    toggler.openConfig.Position = {2, 0, 0};

    toggler.Open(nullptr);
    Step(15);  // half way
    // The linear curve gives x = 1 at half time; InQuad would give 2 * 0.25 = 0.5.
    EXPECT_NEAR(t().LocalPosition().x, 1, 0.1f) << "the curve, not the ease, paces the jump";
    EXPECT_GT(t().LocalPosition().y, 0.8f);
    Step(20);
    EXPECT_NEAR(t().LocalPosition().x, 2, 1e-4);
    EXPECT_NEAR(t().LocalPosition().y, 0, 1e-4);

    toggler.Close(nullptr);
    Step(15);
    // InQuad has covered a quarter of the way back from 2, hence 1.5.
    EXPECT_NEAR(t().LocalPosition().x, 1.5f, 0.1f);
    EXPECT_EQ(t().LocalPosition().y, 0);
    Step(20);
    EXPECT_NEAR(t().LocalPosition().x, 0, 1e-4);
}

}  // namespace
