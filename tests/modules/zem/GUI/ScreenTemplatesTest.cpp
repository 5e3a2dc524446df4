/*
 * Loads the real screen templates from the content folder and checks that they come up wired as
 * the code expects. The constructor sets the content path and registers the component types, and
 * each test then reaches the templates through the same calls as the game: Resources,
 * GUIController or ZemEManager. The destructor unloads what was cached, so neither templates nor
 * path carry over to other suites.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "modules/zem/Extensions/ZemEManager.h"
#include "modules/zem/GUI/GUIController.h"
#include "modules/zem/GUI/RateGUI.h"
#include "modules/zem/GUI/ScreenKitTypes.h"
#include "modules/zem/Packages/ClickTutorial/ClickTutorial.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

// The game's own templates, loaded as the game loads them.
class ScreenTemplatesTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    ScreenTemplatesTest() {
        // The path starts from this source file and climbs four folders, from GUI through zem,
        // modules and tests, to the folder that holds content. Moving this file to another depth
        // breaks it.
        engine::Application::SetContentPath(std::filesystem::path(__FILE__).parent_path() /
                                            "../../../../content");
        engine::RegisterUiTypes();
        RegisterScreenKitTypes();
    }
    ~ScreenTemplatesTest() override {
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
    }
};

TEST_F(ScreenTemplatesTest, EveryTemplateLoadsWithoutErrors) {
    for (const char* path :
         {"GUI/RateGUI", "Prefabs/NoInternetGUI", "Prefabs/TransitionGUI", "Prefabs/ClickTutorial"}) {
        SCOPED_TRACE(path);
        // The capture spans both loading and instantiating, so an error logged by either step
        // fails the template named in the trace.
        engine::LogCapture log;
        auto loaded = engine::Resources::Load<engine::Template>(path);
        ASSERT_NE(loaded, nullptr);
        ASSERT_NE(engine::Instantiate(loaded->Root()), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

TEST_F(ScreenTemplatesTest, RateWindowOpensWiredToItsStarsAndButtons) {
    RateGUI* rate = GUIController::Ins()->Open<RateGUI>();
    ASSERT_NE(rate, nullptr);
    ASSERT_EQ(rate->stars.size(), 5u);
    int picked = -1;
    RateGUI::OnRate().Subscribe(*rate, [&](int star) { picked = star; });
    // Index 3 is the fourth star, so the announced number is 4.
    rate->stars[3]->gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(picked, 4);
    Step(60);
    EXPECT_FALSE(rate->gameObject().ActiveSelf());
    EXPECT_EQ(rate->stars[3]->Star(), 4) << "stars of the instance, not the template";
}

TEST_F(ScreenTemplatesTest, ClickTutorialOverlayPausesUntilTheTaughtButtonIsPressed) {
    // The overlay has to be registered before ShowClickTutorial asks for it; the last line of the
    // test takes it out again.
    ClickTutorial::RegisterOverlay();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* play = engine::GameObject::Create("Play", &canvas->transform());
    play->AddComponent<engine::RectTransform>().SetSizeDelta({200, 80});
    engine::Button& button = play->AddComponent<engine::Button>();
    int finished = 0;
    ZemEManager::Ins()->ShowClickTutorial(canvas->transform(), play->transform(), [&] { ++finished; });
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_NE(canvas->GetComponentInChildren<ClickTutorial>(), nullptr);
    // Pressing the taught button itself ends the tutorial: the callback runs once, time goes back
    // to scale 1 and the overlay leaves the canvas, all without a frame in between.
    button.Press();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(canvas->GetComponentInChildren<ClickTutorial>(), nullptr) << "back in the pool";
    ZemEManager::SetClickTutorialOverlay(nullptr);  // other suites run without one
}

}  // namespace
}  // namespace ZemExtension
