/*
 * Checks that a press over a collider in the world clicks the button on it, by mouse or by finger.
 * Each case places one target, projects its centre to a screen point, pushes a press there and
 * steps twice, counting clicks through the button's event. The pointer is then released and the
 * target destroyed, so that the next case starts from a clean state.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/player/Input/UIRaycastClickHandlerNew.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::InputEvent;
using engine::Vector2;
using engine::Vector3;

constexpr int kButtonLayer = 5;

class WorldButtonTest : public engine::testing::EngineWith<engine::Input, engine::PhysicsWorld> {
protected:
    WorldButtonTest() {
        camera = &engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        engine::GameObject* go = engine::GameObject::Create("Clicker");
        // Camera and layer mask are set while the object is inactive, so the handler has both when
        // it wakes up.
        go->SetActive(false);
        handler = &go->AddComponent<UIRaycastClickHandlerNew>();
        handler->raycastCam = camera;
        handler->interactableLayer = engine::LayerMask::Of(kButtonLayer);
        go->SetActive(true);
    }
    engine::GameObject& Target(Vector3 position, int layer, bool withButton) {
        engine::GameObject& go = *engine::GameObject::Create("WorldButton");
        go.SetLayer(layer);
        go.transform().SetPosition(position);
        go.AddComponent<engine::BoxCollider>().SetSize({2, 2, 0.2f});
        // Without a button the collider can still be hit, but nothing is there to click, so the
        // count has to stay 0.
        if (withButton) go.AddComponent<engine::Button>().onClick.Subscribe([this] { ++clicks; });
        return go;
    }
    void Push(const InputEvent& event) { engine.System<engine::Input>().PushEvent(event); }

    engine::Camera* camera;
    UIRaycastClickHandlerNew* handler;
    int clicks = 0;
};

TEST_F(WorldButtonTest, APressOverAWorldButtonClicksItOnce) {
    enum class Press { Mouse, Finger, FingerWithoutMouseEmulation };
    struct Case {
        const char* name;
        Vector3 position;
        int layer;
        bool withButton;
        Press press;
        int clicks;
    };
    // Each of the last three cases breaks one condition of the working ones: no button, layer 0 in
    // place of layer 5, or a distance too great. At z 101 the box is 0.2 deep, so even its near
    // face at 100.9 lies past the 100 unit limit.
    const Case cases[] = {
        {"mouse", {0, 0, 10}, kButtonLayer, true, Press::Mouse, 1},
        // The engine mirrors the first finger as mouse button 0: still one click.
        {"finger", {0, 0, 10}, kButtonLayer, true, Press::Finger, 1},
        {"finger, no mirroring", {0, 0, 10}, kButtonLayer, true, Press::FingerWithoutMouseEmulation, 1},
        {"collider without a button", {0, 0, 10}, kButtonLayer, false, Press::Mouse, 0},
        {"outside the layer mask", {0, 0, 10}, 0, true, Press::Mouse, 0},
        {"beyond 100 units", {0, 0, 101}, kButtonLayer, true, Press::Finger, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        engine::GameObject& target = Target(c.position, c.layer, c.withButton);
        // Taking the point from the camera aims the press at the target's centre whatever the
        // screen size.
        const Vector3 screen = camera->WorldToScreenPoint(c.position);
        const Vector2 point{screen.x, screen.y};
        // This switch is global, so each case sets it anew and does not inherit the value of the
        // case before.
        engine::Input::SetSimulateMouseWithTouches(c.press != Press::FingerWithoutMouseEmulation);
        if (c.press == Press::Mouse) {
            Push(InputEvent::MouseMoveEvent(point));
            Push(InputEvent::MouseButtonEvent(0, true));
        } else {
            Push(InputEvent::TouchEvent(0, engine::TouchPhase::Began, point));
        }
        Step();
        Step();  // held: no second click
        EXPECT_EQ(clicks, c.clicks);
        // Without the release the pointer would still count as held, and the next case's press
        // would not be a new one.
        Push(c.press == Press::Mouse ? InputEvent::MouseButtonEvent(0, false)
                                     : InputEvent::TouchEvent(0, engine::TouchPhase::Ended, point));
        engine::Destroy(&target);
        // Lets the release and the destruction take effect; otherwise the old target could still
        // stand where the next one is placed and take its click.
        Step();
    }
}

}  // namespace
