#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/GlBackend.h"
#include "engine/window/Window.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VirtualDisplay.h"

namespace engine {
namespace {

class UiDrawTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        Input::Install(engine);
        EventSystem::Install(engine);
        window = Window::Open({.title = "ui test", .width = 400, .height = 200, .vsync = false});
        ASSERT_NE(window, nullptr);
        engine.AddSystem<GlBackend>({FrameStage::Render}, *window);
        GameObject* camera = GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        RenderSettings::SetSkyColor(Color::Black());
        canvas = &GameObject::Create("Canvas")->AddComponent<Canvas>();
    }

    // A rectangle with its lower-left corner at (x, y) screen pixels.
    Image& MakeImage(Component& parent, Vector2 lowerLeft, Vector2 size, Color color) {
        GameObject* object = GameObject::Create("Image", &parent.transform());
        auto& rect = object->AddComponent<RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(lowerLeft);
        auto& image = object->AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    // Red channel at a point measured from the bottom-left corner, like the UI.
    int RedAt(int x, int y) {
        size_t i = (static_cast<size_t>(window->Height() - 1 - y) * window->Width() + x) * 4;
        return pixels[i];
    }

    void Render() {
        Step();
        Step();
        pixels = window->ReadPixels();
    }

    testing::VirtualDisplay display;
    std::unique_ptr<Window> window;
    Canvas* canvas = nullptr;
    std::vector<unsigned char> pixels;
};

TEST_F(UiDrawTest, ImagesFillTheirRectanglesAndBarsFillPartWay) {
    MakeImage(*canvas, {20, 20}, {100, 50}, Color::Red());  // a button
    Image& bar = MakeImage(*canvas, {200, 20}, {100, 20}, Color::Red());
    bar.SetImageType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    bar.SetFillAmount(0.5f);
    Render();
    EXPECT_GT(RedAt(70, 45), 240) << "inside the button";
    EXPECT_LT(RedAt(130, 45), 15) << "beside it";
    EXPECT_GT(RedAt(225, 30), 240) << "filled half of the bar";
    EXPECT_LT(RedAt(275, 30), 15) << "empty half";
}

TEST_F(UiDrawTest, MaskClipsItsChildren) {
    Image& viewport = MakeImage(*canvas, {50, 50}, {100, 100}, Color::Black());
    viewport.gameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    MakeImage(viewport, {-50, 0}, {300, 100}, Color::Red());  // wider than its mask
    Render();
    EXPECT_GT(RedAt(100, 100), 240);
    EXPECT_LT(RedAt(30, 100), 15) << "clipped on the left";
    EXPECT_LT(RedAt(180, 100), 15) << "clipped on the right";
}

TEST_F(UiDrawTest, RadialFillSweepsFromItsOrigin) {
    Image& clock = MakeImage(*canvas, {100, 50}, {100, 100}, Color::Red());
    clock.SetImageType(Image::Type::Filled);
    clock.SetFillMethod(Image::FillMethod::Radial360);
    clock.SetFillOrigin(2);      // top
    clock.SetFillAmount(0.25f);  // clockwise: the top-right quarter
    Render();
    EXPECT_GT(RedAt(170, 130), 240) << "top-right quarter";
    EXPECT_LT(RedAt(130, 130), 15) << "top-left quarter";
    EXPECT_LT(RedAt(170, 70), 15) << "bottom-right quarter";
}

TEST_F(UiDrawTest, TextDrawsItsGlyphsInItsColourInsideItsRectangle) {
    Image& box = MakeImage(*canvas, {50, 50}, {300, 60}, Color::Clear());
    auto& text = box.gameObject().AddComponent<Text>();
    text.SetText("HELLO <color=#00FF00>WORLD</color>");
    text.SetFontSize(40);
    text.SetColor(Color::Red());
    text.SetAlignment(TextAnchor::MiddleLeft);
    Render();
    int red = 0, green = 0, outside = 0;
    for (int y = 0; y < window->Height(); ++y) {
        for (int x = 0; x < window->Width(); ++x) {
            size_t i = (static_cast<size_t>(window->Height() - 1 - y) * window->Width() + x) * 4;
            bool inBox = x >= 50 && x < 350 && y >= 50 && y < 110;
            if (pixels[i] > 200 && pixels[i + 1] < 60)
                (inBox ? red : outside)++;
            if (pixels[i + 1] > 200 && pixels[i] < 60)
                (inBox ? green : outside)++;
        }
    }
    EXPECT_GT(red, 150) << "the plain part in the text's colour";
    EXPECT_GT(green, 150) << "the marked-up part in its own colour";
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace engine
