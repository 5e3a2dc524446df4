/*
 * Runs a looping pose walk frame by frame and checks the order of the poses it passes, also across
 * disabling, enabling and stopping. MakeLoop wires the loop and the trail to one object and
 * activates it last. Step then drives both, and Note is called by hand where a pose is set without
 * a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/Animation/LoopTransformAnimationQXNew.h"
#include "tests/game/core/Animation/PoseTrail.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

class LoopTransformAnimationQXNewTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    // The loop starts on every enable, so it is set up on an inactive object.
    LoopTransformAnimationQXNew& MakeLoop(bool reverse) {
        GameObject& go = *GameObject::Create("Fan");
        go.SetActive(false);
        auto& loop = go.AddComponent<LoopTransformAnimationQXNew>();
        loop.mainTransform = go.transform();
        loop.configs = StepsTo({"A", "B", "C"});
        loop.reverse = reverse;
        trail.watched = go.transform();
        go.SetActive(true);
        trail.Note();
        return loop;
    }

    PoseTrail& trail = GameObject::Create("Trail")->AddComponent<PoseTrail>();
};

TEST_F(LoopTransformAnimationQXNewTest, ReversedLoopStartsAtTheLastPoseAndWalksBackwardCycleAfterCycle) {
    MakeLoop(true);
    EXPECT_EQ(trail.trail, "C");
    // 240 frames are 4 s, and a step takes about 0.53 s, so seven finish. The first one ends at C,
    // where the transform already stands, and adds no letter.
    Step(240);  // about seven steps of 0.5 s and two frames each
    EXPECT_EQ(trail.trail, "CBACBAC");
}

TEST_F(LoopTransformAnimationQXNewTest, DisablingEndsTheWalkAndEnablingStartsItAgainFromTheFirstPose) {
    LoopTransformAnimationQXNew& loop = MakeLoop(false);
    Step(55);  // moving from A to B
    ASSERT_EQ(trail.trail, "A");
    loop.gameObject().SetActive(false);
    Step(60);
    EXPECT_EQ(trail.trail, "AB") << "the step's tweens run on; only the walk ends";
    loop.gameObject().SetActive(true);
    trail.Note();
    EXPECT_EQ(trail.trail, "ABA");
    // Unlike disabling, Stop also ends the running tweens, so two more seconds bring no new
    // letter.
    loop.Stop();
    EXPECT_FALSE(engine::Tweens::IsTweening(PoseList::AnimationId(loop)));
    Step(120);
    EXPECT_EQ(trail.trail, "ABA");
}

}  // namespace
