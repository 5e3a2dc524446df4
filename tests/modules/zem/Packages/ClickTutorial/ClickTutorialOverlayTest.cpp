/*
 * Checks an overlay that teaches one button: Show() attaches it to the button, and a press runs
 * the finish callback and sends the overlay back to the pool. The fixture spawns it from a
 * detached template through the shared pool, under the same canvas as the button. Since overlays
 * are used again, the tests also watch that nothing from an earlier use remains.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "modules/zem/Packages/ClickTutorial/ClickTutorial.h"
#include "modules/zem/Pool/PoolObjects.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class ClickTutorialOverlayTest : public engine::testing::EngineFixture {
protected:
    ClickTutorialOverlayTest() {
        overlayTemplate->AddComponent<engine::RectTransform>();
        auto& prefab = overlayTemplate->AddComponent<ClickTutorial>();
        prefab.root = overlayTemplate->GetComponent<engine::RectTransform>();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        tutorial = PoolObjects::Ins()->Spawn(prefab, &canvas->transform());
        button = &engine::GameObject::Create("Play", &canvas->transform())->AddComponent<engine::Button>();
    }

    std::unique_ptr<engine::GameObject> overlayTemplate = engine::GameObject::CreateDetached("ClickTutorial");
    ClickTutorial* tutorial = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(ClickTutorialOverlayTest, PressingTheTaughtButtonFinishesOnceAndReturnsTheOverlay) {
    int finished = 0, clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    tutorial->Show(*button, [&] { ++finished; });
    EXPECT_EQ(tutorial->root->AnchorMax(), (engine::Vector2{1, 1}));
    button->Press();
    // The second press comes after the overlay has finished. The button's own listener hears both
    // presses, the finish callback just the first.
    button->Press();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(tutorial->IsInPool());

    // The same overlay, reused for another button, must not hear the first one.
    ClickTutorial* again = PoolObjects::Ins()->Spawn(*overlayTemplate->GetComponent<ClickTutorial>(),
                                                     button->transform().Parent());
    // This must hold for the next checks to mean anything: a different overlay would never have
    // listened to the first button.
    ASSERT_EQ(again, tutorial);
    engine::Button& shop =
        engine::GameObject::Create("Shop", button->transform().Parent())->AddComponent<engine::Button>();
    int shopFinished = 0;
    again->Show(shop, [&] { ++shopFinished; });
    button->Press();
    EXPECT_EQ(shopFinished, 0);
    EXPECT_FALSE(again->IsInPool());
    shop.Press();
    EXPECT_EQ(shopFinished, 1);
}

TEST_F(ClickTutorialOverlayTest, InactiveButtonFinishesAtOnceWithoutShowing) {
    // An inactive button cannot be pressed, so waiting for it would leave the callback pending for
    // good; Show() has to finish and return the overlay itself.
    button->gameObject().SetActive(false);
    int finished = 0;
    tutorial->Show(*button, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(tutorial->IsInPool());
}

}  // namespace
}  // namespace ZemExtension
