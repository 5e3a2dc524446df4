/*
 * Plays a three-pose walk for a finite, a zero and an endless loop count and checks the poses
 * passed and the number of finish reports. Each row of the table gives a loop count with the
 * expected results; the test plays it for 300 frames while a trail component records the poses
 * after each frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Animation/SingleTransformAnimationNew.h"
#include "tests/game/core/Animation/PoseTrail.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

struct PassCase {
    const char* name;
    int loop;
    bool finishesInPlay;
    std::string trail;  // poses passed within 5 s
    int finishes;
};

// The transform starts at C, so every trail shows Play jumping to the first pose.
const PassCase passes[] = {
    {"Twice", 2, false, "CABCABC", 1},
    {"None", 0, true, "CA", 1},
    {"Endless", -1, false, "CABCABCAB", 0},
};

class SingleTransformAnimationNewTest : public engine::testing::EngineWith<engine::TweenSystem>,
                                        public ::testing::WithParamInterface<PassCase> {};

TEST_P(SingleTransformAnimationNewTest, PlayWalksTheListLoopTimesThenFinishesOnce) {
    const PassCase& c = GetParam();
    GameObject& go = *GameObject::Create("Scare");
    auto& animation = go.AddComponent<SingleTransformAnimationNew>();
    animation.mainTransform = go.transform();
    animation.configs = StepsTo({"A", "B", "C"});
    animation.loop = c.loop;
    PoseTrail& trail = GameObject::Create("Trail")->AddComponent<PoseTrail>();
    trail.watched = go.transform();
    go.transform().SetLocalPosition(kPoses[2].position);
    trail.Note();

    int finishes = 0;
    animation.Play([&finishes] { ++finishes; });
    // Catches the jump to A, which happens inside Play before a frame has run.
    trail.Note();
    EXPECT_EQ(finishes, c.finishesInPlay ? 1 : 0);
    Step(300);
    // Only the start is compared, because an endless walk may get further: the eight steps behind
    // CABCABCAB take a little over 4 s of the 5 s played.
    EXPECT_TRUE(trail.trail.starts_with(c.trail)) << trail.trail;
    if (c.loop >= 0) {
        EXPECT_EQ(trail.trail, c.trail) << "nothing moves once finished";
    }
    EXPECT_EQ(finishes, c.finishes);
}

INSTANTIATE_TEST_SUITE_P(Loops, SingleTransformAnimationNewTest, ::testing::ValuesIn(passes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
