/*
 * Checks three canvas helpers that read the screen or the frame rate and write the result into UI
 * components. The screen tests set a resolution or safe area first, then create the widget and
 * read back the scaler or anchors. The frame-rate test feeds frames of a chosen length and reads
 * the label.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "modules/zem/GUI/Widgets/AutoMatchCanvas.h"
#include "modules/zem/GUI/Widgets/FpsLogger.h"
#include "modules/zem/GUI/Widgets/UpdateCanvasSafeSize.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class CanvasWidgetsTest : public engine::testing::EngineFixture {
protected:
    // Screen settings are static and would reach the next suite, so the values read when the
    // fixture was built are put back here.
    ~CanvasWidgetsTest() override {
        engine::Screen::SetResolution(width, height);
        engine::Screen::SetSafeArea(safeArea);
    }
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    const engine::Rect safeArea = engine::Screen::SafeArea();
};

TEST_F(CanvasWidgetsTest, CanvasMatchesHeightOnlyOnScreensWiderThanTheDesign) {
    struct Case {
        int width, height;
        float match;
    };
    // Width over height is 0.5625 for the first case, 0.45 for the taller one and 0.75 for the
    // wider one, which alone switches to matching height.
    for (Case c : {Case{1080, 1920, 0}, Case{1080, 2400, 0}, Case{1440, 1920, 1}}) {
        engine::Screen::SetResolution(c.width, c.height);
        engine::GameObject* go = engine::GameObject::Create("Canvas");
        go->SetActive(false);
        auto& scaler = go->AddComponent<engine::CanvasScaler>();
        go->AddComponent<AutoMatchCanvas>();
        go->SetActive(true);
        EXPECT_EQ(scaler.MatchWidthOrHeight(), c.match) << c.width << "x" << c.height;
    }
}

TEST_F(CanvasWidgetsTest, SafeAreaBecomesThePanelsAnchors) {
    engine::Screen::SetResolution(1000, 500);
    // As shares of the screen, left is 100 / 1000 = 0.1, right is (100 + 800) / 1000 = 0.9 and top
    // is 450 / 500 = 0.9.
    engine::Screen::SetSafeArea({100, 0, 800, 450});
    engine::GameObject* go = engine::GameObject::Create("Panel");
    auto& panel = go->AddComponent<engine::RectTransform>();
    go->AddComponent<UpdateCanvasSafeSize>();
    EXPECT_EQ(panel.AnchorMin(), (engine::Vector2{0.1f, 0}));
    EXPECT_EQ(panel.AnchorMax(), (engine::Vector2{0.9f, 0.9f}));
    engine::Screen::SetSafeArea({0, 0, 1000, 500});
    // A changed safe area is picked up on the next frame, without adding the widget again.
    Step();
    EXPECT_EQ(panel.AnchorMax(), (engine::Vector2{1, 1}));
}

TEST_F(CanvasWidgetsTest, FpsReadoutColoursBySecond) {
    engine::GameObject* go = engine::GameObject::Create("Fps");
    auto& logger = go->AddComponent<FpsLogger>();
    logger.fpsText = &go->AddComponent<engine::Text>();
    logger.showFps = true;
    Step(1);  // the first frame opens the first second
    // 60 frames of 1/59.5 s last 1.008 s, just enough to close the second with 60 counted. Below,
    // 54 frames of 1/53.5 s do the same for 54.
    Step(60, 1.0 / 59.5);
    EXPECT_EQ(logger.fpsText->GetText(), "FPS: 60");
    EXPECT_EQ(logger.fpsText->GetColor(), logger.goodFpsColor);
    Step(54, 1.0 / 53.5);
    EXPECT_EQ(logger.fpsText->GetText(), "FPS: 54");
    EXPECT_EQ(logger.fpsText->GetColor(), logger.badFpsColor);
}

}  // namespace
}  // namespace ZemExtension
