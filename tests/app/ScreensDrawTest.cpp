#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/ContentTypes.h"
#include "engine/app/EngineSystems.h"
#include "engine/core/Application.h"
#include "engine/core/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/GlBackend.h"
#include "engine/window/Window.h"
#include "modules/zem/GUI/NoInternetGUI.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VirtualDisplay.h"

namespace engine {
namespace {

// The framework's bundled screens drawn in a 1280x720 window; the pictures are kept in the
// temporary folder for a person to look at.
class ScreensDrawTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "screens-draw-test");
        InstallEngineSystems(engine, DisplayMode::Headless);
        RegisterContentTypes();
        window = Window::Open({.title = "screens", .width = 1280, .height = 720, .vsync = false});
        ASSERT_NE(window, nullptr);
        engine.AddSystem<GlBackend>(*window);
        RenderSettings::SetGradient({});
        GameObject* camera = GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
    }
    void TearDown() override {
        Resources::UnloadAll();
        Application::SetPersistentDataPath({});
    }

    GameObject* Show(const char* path) {
        auto screen = Resources::Load<Template>(path);
        EXPECT_NE(screen, nullptr) << path;
        return screen ? Instantiate(screen->Root()) : nullptr;
    }

    // Mean brightness of the centre and of a corner, after writing the picture.
    std::pair<int, int> Draw(const char* name) {
        Step(3, 0.02);
        std::vector<unsigned char> pixels = window->ReadPixels();
        WritePng((std::filesystem::temp_directory_path() / name).string(), window->Width(), window->Height(),
                 pixels);
        auto at = [&](int x, int y) {
            size_t i = (static_cast<size_t>(y) * window->Width() + x) * 4;
            return (pixels[i] + pixels[i + 1] + pixels[i + 2]) / 3;
        };
        return {at(640, 360), at(10, 10)};
    }

    testing::VirtualDisplay display;
    std::unique_ptr<Window> window;
};

TEST_F(ScreensDrawTest, RateWindowDrawsItsPanelOverADimmedScreen) {
    ASSERT_NE(Show("GUI/RateGUI"), nullptr);
    auto [centre, corner] = Draw("rate-window.png");
    EXPECT_NE(centre, corner) << "a panel stands out from the dimmed edge";
}

TEST_F(ScreensDrawTest, ConnectivityPopupDrawsWhenShown) {
    GameObject* screen = Show("Prefabs/NoInternetGUI");
    ASSERT_NE(screen, nullptr);
    auto* watcher = screen->GetComponent<ZemExtension::NoInternetGUI>();
    ASSERT_NE(watcher, nullptr);
    watcher->checkUrl = "http://127.0.0.1:9/";  // a closed local port, never the public page
    ASSERT_TRUE(watcher->popup);
    // The first check goes out at 5.5 s of game time, waits a second, and finds no network.
    Step(1, 0.1);
    EXPECT_FALSE(watcher->popup->ActiveSelf()) << "hidden until a check fails";
    // The request runs on the web worker in real time: give it up to ten seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!watcher->popup->ActiveSelf() && std::chrono::steady_clock::now() < deadline) {
        Step(1, 0.1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(watcher->popup->ActiveSelf());
    auto [centre, corner] = Draw("connectivity-popup.png");
    EXPECT_NE(centre, corner);
}

}  // namespace
}  // namespace engine
