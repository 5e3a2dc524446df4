/*
 * Plays a full-screen ad from the local ad network in a real window and checks that it covers the
 * screen and can be closed only after its waiting time. The set-up writes a settings file, points
 * the application at its folder and then adds the services, so that loading is immediate and
 * showing lasts one second. The test walks the network through initialise, load and show, stepping
 * frames between them, then reads pixels and clicks where the close button belongs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/LocalServices.h"
#include "engine/window/GlBackend.h"
#include "engine/window/Window.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VirtualDisplay.h"

namespace engine {
namespace {

class AdOverlayTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        auto data = std::filesystem::temp_directory_path() / "ad-overlay-test";
        std::filesystem::create_directories(data);
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // written out and closed before the services are added. A fill rate of 1 and load times of
        // 0 leave nothing to chance or delay.
        std::ofstream(data / "services.json")
            << R"({"ads": {"initSeconds": 0, "showSeconds": 1, "networkName": "Local", "countryCode": "US",
                  "banner": {"fillRate": 1, "loadSeconds": 0, "revenue": 0},
                  "interstitial": {"fillRate": 1, "loadSeconds": 0, "revenue": 0.01},
                  "rewarded": {"fillRate": 1, "loadSeconds": 0, "revenue": 0},
                  "appOpen": {"fillRate": 1, "loadSeconds": 0, "revenue": 0}}})";
        Application::SetPersistentDataPath(data);
        input = &engine.AddSystem<Input>();
        AddLocalServices(engine, DisplayMode::Window);
        window = Window::Open({.title = "ads", .width = 300, .height = 200, .vsync = false});
        ASSERT_NE(window, nullptr);
        engine.AddSystem<GlBackend>(*window);
        // A white background makes a dark placeholder easy to tell from an empty screen.
        RenderSettings::SetSkyColor(Color::White());
        ads = Engine::FindSystem<LocalAdNetwork>();
        ASSERT_NE(ads, nullptr);
    }
    // The data path is a global setting and outlives the fixture, so it is cleared for the tests
    // that follow.
    void TearDown() override { Application::SetPersistentDataPath({}); }

    // Press and release go into separate frames, so the button is seen held for one frame before
    // it comes up.
    void Click(Vector2 at) {
        input->PushEvent(InputEvent::MouseMoveEvent(at));
        input->PushEvent(InputEvent::MouseButtonEvent(0, true));
        Step();
        input->PushEvent(InputEvent::MouseButtonEvent(0, false));
        Step();
    }

    // Declared before the window, so the display exists when the window opens and is destroyed
    // after it.
    testing::VirtualDisplay display;
    Input* input = nullptr;
    std::unique_ptr<Window> window;
    LocalAdNetwork* ads = nullptr;
};

TEST_F(AdOverlayTest, FullScreenAdClosesFromItsButtonOnlyOnceItShows) {
    int hidden = 0;
    // Counting rather than setting a flag also catches an ad that reports being hidden twice.
    ads->Events(AdFormat::Interstitial).hidden.Subscribe([&](const AdInfo&) { ++hidden; });
    ads->Initialize({}, [] {});
    Step(2);
    ads->Load(AdFormat::Interstitial, "inter");
    Step(3);
    ASSERT_TRUE(ads->IsReady(AdFormat::Interstitial, "inter"));
    ads->Show(AdFormat::Interstitial, "inter", "level_end");
    Step(2);
    ASSERT_NE(ads->ShowingAd(), nullptr);
    std::vector<unsigned char> pixels = window->ReadPixels();
    // Four bytes per pixel: row 100 times the width of 300, plus column 150, is the middle of the
    // window, and the first byte is red.
    EXPECT_LT(pixels[(100 * 300 + 150) * 4], 60) << "the placeholder covers the screen";

    // Works out at (284.4, 184.4), near the top-right corner, since input y grows upwards.
    const Vector2 closeButton{300 - 16 * 1.6f + 10, 200 - 16 * 1.6f + 10};
    Click(closeButton);
    EXPECT_EQ(hidden, 0) << "no close button before its time";
    // 70 frames at 60 per second are about 1.17 seconds. The same click that did nothing before
    // must now close the ad.
    Step(70);  // past one second
    Click(closeButton);
    Step(2);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(ads->ShowingAd(), nullptr);
}

}  // namespace
}  // namespace engine
