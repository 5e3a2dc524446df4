/*
 * Renders the demo scene in a real window and judges it from a handful of pixels. The input, event
 * and GL backend systems must be in place before the scene is registered and loaded. Three frames
 * are then stepped before the frame is read back into the buffer that every later sample uses.
 */
#include <gtest/gtest.h>

#include "app/DemoScene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/window/GlBackend.h"
#include "engine/window/Window.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VirtualDisplay.h"

namespace engine {
namespace {

class DemoSceneDrawTest : public testing::EngineFixture {
protected:
    struct Pixel {
        int r, g, b;
    };
    Pixel At(int x, int y) const {  // from the top-left corner
        // Four bytes per pixel, rows from the top: (30, 35) at width 1280 starts at byte (35 *
        // 1280 + 30) * 4 = 179320.
        size_t i = (static_cast<size_t>(y) * window->Width() + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    testing::VirtualDisplay display;
    // Declared after the display so that it is destroyed first, while the display still exists.
    std::unique_ptr<Window> window;
    std::vector<unsigned char> pixels;
};

TEST_F(DemoSceneDrawTest, DrawsSkyLitPrimitivesAndTheHud) {
    engine.AddSystem<Input>();
    engine.AddSystem<EventSystem>();
    window = Window::Open({.title = "demo", .width = 1280, .height = 720, .vsync = false});
    ASSERT_NE(window, nullptr);
    engine.AddSystem<GlBackend>(*window);
    RenderSettings::SetGradient({});
    RegisterDemoScene(engine.Scenes());
    ASSERT_TRUE(engine.Scenes().LoadScene("Demo"));
    Step(3);
    pixels = window->ReadPixels();
    WritePng((std::filesystem::temp_directory_path() / "demo-scene.png").string(), window->Width(),
             window->Height(), pixels);

    Pixel sky = At(640, 150);
    EXPECT_GT(sky.b, sky.r) << "blue sky above the horizon";
    Pixel button = At(1060, 630);
    EXPECT_NEAR(button.r, 51, 6);
    EXPECT_NEAR(button.g, 115, 6);
    EXPECT_NEAR(button.b, 230, 6);
    Pixel bar = At(30, 35);
    EXPECT_GT(bar.g, 180) << "the bar starts full";
    Pixel sunSide = At(470, 410), shadeSide = At(528, 410);  // the spinning box's two visible faces
    // The margin of 40 is on the sum of three channels, about 13 each.
    EXPECT_GT(sunSide.r + sunSide.g + sunSide.b, shadeSide.r + shadeSide.g + shadeSide.b + 40);
}

}  // namespace
}  // namespace engine
