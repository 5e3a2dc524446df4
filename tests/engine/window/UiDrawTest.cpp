/*
 * Draws UI images, masks, fills, sprites and text into a 400 x 200 window and checks the pixels at
 * chosen points. Objects are placed by their lower-left corner, so the coordinates in a test can
 * be compared directly with the sampling points, which are also counted from the bottom left.
 * Render must run after the objects are set up and before sampling, because sampling reads the
 * copy it made. The background is black, so a bright channel comes from the UI.
 */
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <array>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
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
        engine.AddSystem<Input>();
        engine.AddSystem<EventSystem>();
        window = Window::Open({.title = "ui test", .width = 400, .height = 200, .vsync = false});
        ASSERT_NE(window, nullptr);
        engine.AddSystem<GlBackend>(*window);
        GameObject* camera = GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        // Most probes look for low values where nothing should be drawn, which works only against
        // a black background.
        RenderSettings::SetSkyColor(Color::Black());
        canvas = &GameObject::Create("Canvas")->AddComponent<Canvas>();
    }

    // A rectangle with its lower-left corner at (x, y) screen pixels.
    Image& MakeImage(Component& parent, Vector2 lowerLeft, Vector2 size, Color color) {
        GameObject* object = GameObject::Create("Image", &parent.transform());
        auto& rect = object->AddComponent<RectTransform>();
        // With anchors and pivot at zero, the anchored position is the distance from the parent's
        // lower-left corner. Under the canvas that equals screen pixels; under another image it is
        // relative to that image.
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
        // The stored rows start at the top, so y is flipped: RedAt(70, 45) reads row 200 - 1 - 45
        // = 154.
        size_t i = (static_cast<size_t>(window->Height() - 1 - y) * window->Width() + x) * 4;
        return pixels[i];
    }

    void Render() {
        // Two frames pass before reading, so the picture comes from a frame that follows one
        // complete update of the new objects.
        Step();
        Step();
        pixels = window->ReadPixels();
    }

    // Comes before the window so that it is destroyed after it.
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
    // The bar spans x 200 to 300, so half of it ends at 250; the probes sit 25 pixels to either
    // side.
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
    // Placed relative to the viewport, the child covers screen x 0 to 300 while the mask leaves
    // only 50 to 150. The probes at 30 and 180 lie on the child, so without clipping both would be
    // red.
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
    // The centre is (150, 100). A sweep in the wrong direction would colour the top-left probe,
    // and one that went too far would reach the bottom-right probe.
    EXPECT_GT(RedAt(170, 130), 240) << "top-right quarter";
    EXPECT_LT(RedAt(130, 130), 15) << "top-left quarter";
    EXPECT_LT(RedAt(170, 70), 15) << "bottom-right quarter";
}

// A picture: red top half, blue bottom half, with a 2-pixel green frame for slicing.
std::shared_ptr<Sprite> WritePicture(const std::filesystem::path& content) {
    constexpr int size = 16;
    std::vector<unsigned char> rgba(size * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            unsigned char* p = &rgba[(y * size + x) * 4];
            // The frame is tested first and wins over both halves, so its green is never mixed
            // with red or blue.
            bool frame = x < 2 || y < 2 || x >= size - 2 || y >= size - 2;
            p[0] = !frame && y < size / 2 ? 255 : 0;  // rows from the top
            p[1] = frame ? 255 : 0;
            p[2] = !frame && y >= size / 2 ? 255 : 0;
            p[3] = 255;
        }
    }
    std::filesystem::create_directories(content / "Resources" / "UI");
    stbi_write_png((content / "Resources/UI/Picture.png").c_str(), size, size, 4, rgba.data(), size * 4);
    auto sprite = std::make_shared<Sprite>();
    // The texture gets only a name and a size, no pixels. The drawing code has to find the image
    // by that name under the Resources folder of the content path, so the name must match the file
    // written above.
    sprite->texture = std::make_shared<Texture>();
    sprite->texture->name = "UI/Picture";
    sprite->texture->width = sprite->texture->height = size;
    sprite->rect = {0, 0, size, size};
    // Matches the 2-pixel frame, so slicing cuts exactly between frame and inside.
    sprite->border = {2, 2, 2, 2};
    return sprite;
}

TEST_F(UiDrawTest, PicturesStandUprightAndSlicedOnesKeepTheirFrameThin) {
    auto content = std::filesystem::temp_directory_path() / "ui-draw-test";
    // Has to be set before the sprites are drawn, since their pixels are looked up by name at this
    // path.
    Application::SetContentPath(content);
    auto sprite = WritePicture(content);
    Image& whole = MakeImage(*canvas, {20, 20}, {160, 160}, Color::White());
    whole.SetSprite(sprite);
    Image& panel = MakeImage(*canvas, {220, 20}, {160, 160}, Color::White());
    panel.SetSprite(sprite);
    panel.SetImageType(Image::Type::Sliced);
    Render();
    // The path is global, so it is reset as soon as drawing is done.
    Application::SetContentPath({});
    // Same flip as RedAt, but it returns red, green and blue.
    auto colour = [&](int x, int y) {
        size_t i = (static_cast<size_t>(window->Height() - 1 - y) * window->Width() + x) * 4;
        return std::array<int, 3>{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    EXPECT_GT(colour(100, 140)[0], 200) << "the picture's top half is red, at the top";
    EXPECT_GT(colour(100, 60)[2], 200) << "and its bottom half blue, at the bottom";
    // The panel starts at x 220, so 221 is within its 2-pixel frame and 226 beyond it.
    EXPECT_GT(colour(221, 100)[1], 200) << "the sliced frame stays 2 pixels wide at the edge";
    EXPECT_LT(colour(226, 100)[1], 60) << "so a few pixels in is the inside";
    // The unsliced picture is enlarged from 16 to 160 pixels, so its frame becomes 20 wide and
    // covers y 20 to 40 at the bottom.
    EXPECT_GT(colour(100, 30)[1], 200) << "while the whole picture's frame grows with it";
}

TEST_F(UiDrawTest, TextDrawsItsGlyphsInItsColourInsideItsRectangle) {
    // A clear image paints nothing itself, so the coloured pixels counted below come from the text
    // sharing its rectangle.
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
            // Only strong, pure colours count; the dim edges of smoothed glyphs are ignored. Both
            // colours share one counter outside the box, so a stray glyph pixel of either kind
            // fails the test.
            if (pixels[i] > 200 && pixels[i + 1] < 60) (inBox ? red : outside)++;
            if (pixels[i + 1] > 200 && pixels[i] < 60) (inBox ? green : outside)++;
        }
    }
    EXPECT_GT(red, 150) << "the plain part in the text's colour";
    EXPECT_GT(green, 150) << "the marked-up part in its own colour";
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace engine
