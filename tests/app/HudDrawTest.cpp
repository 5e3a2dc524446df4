/*
 * Checks the HUD by blending arithmetic instead of a stored picture. The fixture builds a still
 * world, and the test first draws it bare and keeps the pixels that the joystick will later cover.
 * It then opens the HUD, sends touches and redraws, comparing each sample with white laid over the
 * kept pixel. This works only while the world behind the HUD draws the same in every picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/ContentTypes.h"
#include "engine/app/EngineSystems.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/GlBackend.h"
#include "engine/window/Window.h"
#include "game/screens/PlayGUIQXNew.h"
#include "modules/zem/GUI/GUIController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VirtualDisplay.h"

namespace engine {
namespace {

// The shipped HUD in a 1280x720 window over a small world: a lit floor under a plain sky,
// and a box ahead. Pictures go to the temporary folder for a person to look at.
class HudDrawTest : public testing::EngineFixture {
protected:
    struct Pixel {
        int r, g, b;
    };

    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        // The display member is constructed before SetUp runs, so this sees the environment as
        // that member left it. A skip here ends the test before its body, but TearDown still runs.
        if (!display || !*display) GTEST_SKIP() << "no X display and no Xvfb";
        Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "hud-draw-test");
        Application::SetContentPath(CONTENT_DIR);
        InstallEngineSystems(engine, DisplayMode::Headless);
        RegisterContentTypes();
        window = Window::Open({.title = "hud", .width = 1280, .height = 720, .vsync = false});
        if (!window) GTEST_SKIP() << "no window on this display";
        // The backend takes a reference to the window, so it can be added only once the window has
        // opened.
        engine.AddSystem<GlBackend>(*window);
        RenderSettings::SetSkyColor({0.2f, 0.3f, 0.5f, 1});

        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        camera->transform().SetPosition({0, 3, -8});
        camera->transform().LookAt(Vector3{0, 1, 0});
        GameObject* sun = GameObject::Create("Sun");
        sun->AddComponent<Light>().SetType(LightType::Directional);
        sun->transform().SetRotation(Quat::Euler(50, -30, 0));
        GameObject* floor = CreatePrimitive(PrimitiveType::Plane, "Floor");
        floor->transform().SetLocalScale({4, 1, 4});
        floor->GetComponent<MeshRenderer>()->GetMaterial()->SetMainColor({0.45f, 0.6f, 0.4f, 1});
        GameObject* box = CreatePrimitive(PrimitiveType::Cube, "Box");
        box->transform().SetPosition({0, 0.5f, 2});
        box->GetComponent<MeshRenderer>()->GetMaterial()->SetMainColor({0.9f, 0.5f, 0.2f, 1});
    }
    void TearDown() override {
        // The paths are static state that would carry over into the next test in the same process.
        Resources::UnloadAll();
        Application::SetContentPath({});
        Application::SetPersistentDataPath({});
    }

    void Draw(const char* picture) {
        // Pixels are read only after the frames have been stepped, and they replace the previous
        // picture, so any sample needed later must be copied out before the next Draw.
        Step(3, 0.02);
        pixels = window->ReadPixels();
        WritePng((std::filesystem::temp_directory_path() / picture).string(), window->Width(),
                 window->Height(), pixels);
    }
    // From the bottom-left corner, as the UI places things.
    Pixel At(int x, int y) const {
        // The buffer starts at the top row, so y is flipped: in a 720 high window, y = 200 is row
        // 720 - 1 - 200 = 519.
        size_t i = (static_cast<size_t>(window->Height() - 1 - y) * window->Width() + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    static void ExpectNear(Pixel actual, Pixel expected, const char* what) {
        EXPECT_NEAR(actual.r, expected.r, 6) << what;
        EXPECT_NEAR(actual.g, expected.g, 6) << what;
        EXPECT_NEAR(actual.b, expected.b, 6) << what;
    }
    // White at alpha a over the world's pixel.
    static Pixel WhiteOver(Pixel world, float a) {
        // Adding 0.5 rounds to the nearest integer. A channel of 100 under alpha 0.35 gives 89.25
        // + 65 = 154.25, so 154; laying 0.8 over that gives 204 + 30.8, so 235.
        auto mix = [a](int c) { return static_cast<int>(255 * a + c * (1 - a) + 0.5f); };
        return {mix(world.r), mix(world.g), mix(world.b)};
    }
    void Touch(TouchPhase phase, Vector2 at) {
        // Finger id 0 each time, so Began and Moved belong to one touch. The result shows only in
        // the frames that the next Draw steps.
        engine.System<Input>().PushEvent(InputEvent::TouchEvent(0, phase, at));
    }

    testing::VirtualDisplay display;
    std::unique_ptr<Window> window;
    std::vector<unsigned char> pixels;
};

// The joystick rests at (220, 200): a 240 square ring at alpha 0.35 under a 100 square knob
// at alpha 0.8; the ring's radius is 120.
TEST_F(HudDrawTest, ButtonsAndTheJoystickDrawOverTheWorldAndTheStickFollowsTheFinger) {
    Draw("hud-world.png");
    // Taken before the HUD opens, at every point the joystick will cover. (320, 200) is 100 right
    // of the resting centre: outside the knob's half width of 50 but inside the ring's 120.
    const Pixel restKnob = At(220, 200), restRing = At(320, 200), touchRing = At(450, 300),
                pushedKnob = At(600, 300);

    PlayGUIQXNew* hud = ZemExtension::GUIController::Ins()->Open<PlayGUIQXNew>();
    ASSERT_NE(hud, nullptr);
    Draw("hud-over-world.png");
    ExpectNear(At(1160, 130), {51, 153, 255}, "the Jump button's colour");
    ExpectNear(At(990, 650), {255, 77, 77}, "the auto-attack button's colour");
    ExpectNear(At(220, 200), WhiteOver(WhiteOver(restKnob, 0.35f), 0.8f), "the knob over the ring");
    ExpectNear(At(320, 200), WhiteOver(restRing, 0.35f), "the ring alone");

    // A finger on the move area brings the stick under it; dragging it 200 pixels right
    // pushes the knob one radius along while the ring stays.
    Touch(TouchPhase::Began, {450, 300});
    Draw("hud-touched.png");
    ExpectNear(At(450, 300), WhiteOver(WhiteOver(touchRing, 0.35f), 0.8f), "the stick under the finger");
    ExpectNear(At(220, 200), restKnob, "gone from its resting place");
    Touch(TouchPhase::Moved, {650, 300});
    Draw("hud-dragged.png");
    ExpectNear(At(450, 300), WhiteOver(touchRing, 0.35f), "the ring stays where the finger came down");
    // The knob's centre stops at 450 + 120 = 570, so it spans 520 to 620, while the ring ends at
    // 570. At 600 only the knob lies over the world, and at 450 only the ring.
    ExpectNear(At(600, 300), WhiteOver(pushedKnob, 0.8f), "the knob pushed past the ring");
}

}  // namespace
}  // namespace engine
