/*
 * Drives three kinds of pose animation with an empty list and checks that they warn, move nothing
 * and still give their reports. Each table row adds its component to an inactive object, activates
 * it and calls its operations; the one parameterised test body supplies the object and the counter
 * and does the checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Animation/ChainTransformTogglerNew.h"
#include "game/core/Animation/LoopTransformAnimationQXNew.h"
#include "game/core/Animation/SingleTransformAnimationNew.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

// Each kind with an empty list: adds itself to an inactive object, then drives every
// operation it has, counting the reports. Those with a report still give it, at once, so
// nothing waits on them for ever.
struct EmptyCase {
    const char* name;
    std::function<void(GameObject&, int& reports)> drive;
    int reports;
};

// Called while the object is inactive, so the target transform is set before activation can start
// anything.
template <class T>
T& AddPoses(GameObject& go) {
    T& poses = go.AddComponent<T>();
    poses.mainTransform = go.transform();
    return poses;
}

const EmptyCase empties[] = {
    {"Chain",
     [](GameObject& go, int& reports) {
         auto& chain = AddPoses<ChainTransformTogglerNew>(go);
         go.SetActive(true);
         chain.SetState(true);
         chain.Open([&reports] { ++reports; });
         chain.Close([&reports] { ++reports; });
     },
     2},
    {"Loop",
     [](GameObject& go, int&) {
         auto& loop = AddPoses<LoopTransformAnimationQXNew>(go);
         go.SetActive(true);
         loop.Play();
         loop.Stop();
     },
     0},
    {"Single",
     [](GameObject& go, int& reports) {
         auto& single = AddPoses<SingleTransformAnimationNew>(go);
         // Endless looping over no steps is the hard case: Play must still return, and report
         // once.
         single.loop = -1;
         go.SetActive(true);
         single.Play([&reports] { ++reports; });
         single.Stop();
     },
     1},
};

class PoseListTest : public engine::testing::EngineWith<engine::TweenSystem>,
                     public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(PoseListTest, ListWithNoStepWarnsAtStartAndMovesNothing) {
    engine::LogCapture log;
    GameObject& go = *GameObject::Create("Statue");
    go.SetActive(false);
    // Away from the origin, so a default pose written by mistake would show in the position check.
    go.transform().SetLocalPosition({3, 0, 0});
    int reports = 0;
    GetParam().drive(go, reports);
    Step(60);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Pose list on Statue has no step"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(go.transform().LocalPosition(), engine::Vector3(3, 0, 0));
    // The count is exact: Chain reports for Open and for Close but not for SetState, which gives
    // 2, and Loop takes no callback.
    EXPECT_EQ(reports, GetParam().reports);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PoseListTest, ::testing::ValuesIn(empties),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
