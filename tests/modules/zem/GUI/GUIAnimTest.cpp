/*
 * Plays show and hide animations through GUIAnim, which drives the fade and scale components of a
 * small screen, and checks when the finish callback fires. MakeDriver() builds the screen and
 * stores its parts in the fixture; a test then starts a play and advances the engine in steps of
 * 0.01 s to land before or after a known end time. The tests also cover a play that is replaced
 * midway and plays that need no waiting.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "modules/zem/GUI/GUIAnim.h"
#include "modules/zem/GUI/GraphicFade.h"
#include "modules/zem/GUI/GraphicScale.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class GUIAnimTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    // A screen root with a fade (0.5 s) and a delayed scale (0.2 s + 0.5 s).
    GUIAnim& MakeDriver(bool scaleMustWait = true) {
        engine::GameObject* root = engine::GameObject::Create("Screen");
        // The root stays inactive while parts are added and configured, so the fields are set
        // before activation wakes the components.
        root->SetActive(false);
        group = &root->AddComponent<engine::CanvasGroup>();
        fade = &root->AddComponent<GraphicFade>();
        fade->hiddenConfigs.Alpha = 0;
        engine::GameObject* panel = engine::GameObject::Create("Panel", &root->transform());
        scale = &panel->AddComponent<GraphicScale>();
        scale->delayPlay = 0.2f;
        scale->mustWait = scaleMustWait;
        scale->hiddenConfigs.Scale = {0.5f, 0.5f, 0.5f};
        GUIAnim& driver = root->AddComponent<GUIAnim>();
        driver.animatingInteractable = false;
        root->SetActive(true);
        return driver;
    }

    engine::CanvasGroup* group = nullptr;
    GraphicFade* fade = nullptr;
    GraphicScale* scale = nullptr;
};

TEST_F(GUIAnimTest, FinishesWhenTheLastAnimationEndsOnRealTime) {
    GUIAnim& driver = MakeDriver();
    ASSERT_EQ(driver.Anims().size(), 2u);
    // With the time scale at 0, the animations can only advance if they run on unscaled time.
    engine::Time::SetTimeScale(0);
    int finished = 0;
    driver.PlayAnim(GraphicState::Visible, [&] { ++finished; });
    EXPECT_FALSE(group->Interactable()) << "while animating";
    // 60 steps make 0.6 s, past the fade's end at 0.5 s but short of the scale's 0.2 + 0.5 = 0.7
    // s. The 15 further steps reach 0.75 s.
    Step(60, 0.01);
    EXPECT_EQ(group->Alpha(), 1) << "the fade ends at 0.5 s";
    EXPECT_EQ(finished, 0) << "the delayed scale ends at 0.7 s";
    Step(15, 0.01);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(group->Interactable());
    EXPECT_EQ(scale->transform().LocalScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(GUIAnimTest, ANewPlayDropsTheOlderPlaysFinish) {
    GUIAnim& driver = MakeDriver();
    int hidden = 0, shown = 0;
    driver.PlayAnim(GraphicState::Hidden, [&] { ++hidden; });
    Step(10, 0.01);
    driver.PlayAnim(GraphicState::Visible, [&] { ++shown; });
    // One second is longer than either play needs, so a surviving Hidden callback would have fired
    // by now.
    Step(100, 0.01);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, 1);
}

TEST_F(GUIAnimTest, AFadePlayedAgainDirectlyReplacesItsRunningFade) {
    MakeDriver();
    int hidden = 0, shown = 0;
    // Calls the fade itself and bypasses GUIAnim, so the component has to replace its own running
    // animation.
    fade->PlayAnimation(GraphicState::Hidden, [&] { ++hidden; });
    Step(10, 0.01);
    fade->PlayAnimation(GraphicState::Visible, [&] { ++shown; });
    Step(100, 0.01);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(group->Alpha(), 1) << "no older fade pulling the other way";
}

TEST_F(GUIAnimTest, SkippedOrNonWaitingAnimationsReportAtOnce) {
    GUIAnim& driver = MakeDriver(false);
    fade->ControlByGUIAnim = false;
    driver.Awake();  // collect again: only the scale, which does not wait
    int finished = 0;
    driver.PlayAnim(GraphicState::Visible, [&] { ++finished; });
    // The callback has run inside PlayAnim, before a single Step, because the only collected
    // animation is not waited for.
    EXPECT_EQ(finished, 1);

    // The hide now jumps straight to hiddenConfigs, so the scale reads 0.5 with no Step in
    // between, even though the show had just been started.
    driver.skipCloseAnim = true;
    driver.PlayAnim(GraphicState::Hidden, [&] { ++finished; });
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(scale->transform().LocalScale(), (engine::Vector3{0.5f, 0.5f, 0.5f})) << "snapped";
}

}  // namespace
}  // namespace ZemExtension
