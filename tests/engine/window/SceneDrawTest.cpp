/*
 * Draws small 3D scenes into a window and judges them by a few pixels read back. Each test builds
 * a camera and a box, calls Render to step one frame and copy the window's pixels, and then
 * samples them with At. The samples are only as fresh as the last Render. Colours are compared
 * with tolerances or wide margins instead of exact values, so small shading differences don't
 * matter.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/GlBackend.h"
#include "engine/window/Window.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VirtualDisplay.h"

namespace engine {
namespace {

// Channels run from 0 to 255; alpha is left out.
struct Pixel {
    int r, g, b;
};

class SceneDrawTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        window = Window::Open({.title = "draw test", .width = 320, .height = 240, .vsync = false});
        ASSERT_NE(window, nullptr);
        engine.AddSystem<GlBackend>(*window);
    }

    Pixel At(int x, int y) {  // from the top-left corner
        // Rows are stored from the top, four bytes per pixel: At(160, 5) starts at (5 * 320 + 160)
        // * 4 = 7040. The cast comes first so that the product is computed in size_t.
        size_t i = (static_cast<size_t>(y) * window->Width() + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    void Render() {
        Step();
        pixels = window->ReadPixels();
    }

    // Declared first so that it outlives the window opened on it.
    testing::VirtualDisplay display;
    std::unique_ptr<Window> window;
    std::vector<unsigned char> pixels;
};

TEST_F(SceneDrawTest, SkyAtTheTopAndALitBoxDarkerOnItsUnlitSide) {
    RenderSettings::SetSkyColor({0.2f, 0.4f, 0.8f, 1});
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    camera->transform().SetPosition({0, 0, -4});
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>().SetType(LightType::Directional);
    // The light has to run sideways to the view. Shining along the camera's direction, it would
    // light both visible faces alike.
    sun->transform().SetRotation(Quat::LookRotation({1, 0, 0}));  // light travels +X: lights the -X face
    GameObject* box = CreatePrimitive(PrimitiveType::Cube, "Box");
    // Turned by 45 degrees, the box shows an edge near column 160 with one face on each side.
    // Column 140 therefore samples the left face, turned towards -X, and column 180 the right one.
    box->transform().SetRotation(Quat::Euler(0, 45, 0));  // two faces towards the camera
    // Grey has equal channels, so comparing red alone is enough to compare brightness.
    box->GetComponent<MeshRenderer>()->GetMaterial()->SetMainColor({0.8f, 0.8f, 0.8f, 1});
    Render();

    // Five rows from the top is well above the box. The expected bytes are the sky colour times
    // 255: 51, 102 and 204.
    Pixel sky = At(160, 5);
    EXPECT_NEAR(sky.r, 51, 3);
    EXPECT_NEAR(sky.g, 102, 3);
    EXPECT_NEAR(sky.b, 204, 3);
    Pixel litFace = At(140, 120), shadedFace = At(180, 120);
    EXPECT_GT(litFace.r, shadedFace.r + 40) << "the face turned to the light is brighter";
}

TEST_F(SceneDrawTest, BlinkPropertyTintsTheMesh) {
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    camera->transform().SetPosition({0, 0, -3});
    GameObject* box = CreatePrimitive(PrimitiveType::Cube, "Box");
    auto material = box->GetComponent<MeshRenderer>()->GetMaterial();
    // A nearly black base, about 25 of 255 per channel, can't produce a strong red itself, so the
    // red must come from the blink colour.
    material->SetMainColor({0.1f, 0.1f, 0.1f, 1});
    material->SetColor("_BlinkColor", {1, 0, 0, 1});
    // At 1 the blink colour takes over completely. Green under 15 is less than the base colour's
    // own 25, so the base must be replaced, not just added to.
    material->SetFloat("_BlinkValue", 1);
    Render();
    Pixel centre = At(160, 120);
    EXPECT_GT(centre.r, 240);
    EXPECT_LT(centre.g, 15);
}

}  // namespace
}  // namespace engine
