#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Animation/ChainTransformTogglerNew.h"
#include "tests/game/core/Animation/PoseTrail.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

class ChainTransformTogglerNewTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    ChainTransformTogglerNewTest() {
        chain.mainTransform = arm.transform();
        chain.configs = StepsTo({"A", "B", "C"});
        trail.watched = arm.transform();
        chain.SetState(false);
        trail.Note();
    }

    GameObject& arm = *GameObject::Create("Arm");
    ChainTransformTogglerNew& chain = GameObject::Create("Chain")->AddComponent<ChainTransformTogglerNew>();
    PoseTrail& trail = GameObject::Create("Trail")->AddComponent<PoseTrail>();
    int opened = 0;
    int closed = 0;
};

TEST_F(ChainTransformTogglerNewTest, OpenWalksForwardAndCloseBackwardEachReportingAtTheEnd) {
    chain.Open([this] { ++opened; });
    Step(50);  // 0.83 s: resting at B before the last step
    EXPECT_EQ(trail.trail, "AB");
    EXPECT_EQ(opened, 0);
    Step(20);
    EXPECT_EQ(trail.trail, "ABC");
    EXPECT_EQ(opened, 1);

    chain.Close([this] { ++closed; });
    Step(70);
    EXPECT_EQ(trail.trail, "ABCBA");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opened, 1);
}

TEST_F(ChainTransformTogglerNewTest, OpenAgainMidChainRestartsFromStepOneAndDropsTheFirstReport) {
    int reopened = 0;
    chain.Open([this] { ++opened; });
    Step(51);  // moving from B to C
    ASSERT_EQ(trail.trail, "AB");
    chain.Open([&] { ++reopened; });
    Step(120);
    // The abandoned move still reaches C during the new walk's first rest; the new walk
    // then goes back to B and on to C.
    EXPECT_EQ(trail.trail, "ABCBC");
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(reopened, 1);
}

TEST_F(ChainTransformTogglerNewTest, SetStatePutsTheLastOrFirstPoseAtOnce) {
    chain.SetState(true);
    trail.Note();
    chain.SetState(false);
    trail.Note();
    EXPECT_EQ(trail.trail, "ACA");
}

}  // namespace
