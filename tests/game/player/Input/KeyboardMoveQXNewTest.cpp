/*
 * Checks which source decides the move vector, the keyboard or an on-screen joystick held by a
 * finger. Events are pushed into the input system, Step runs a frame, and the move values raised
 * on the joystick's static event are collected in a list. The last value of a frame is the one
 * that counts, so the keyboard mover must run after the touch area and stay quiet while a finger
 * holds the stick.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/player/Input/KeyboardMoveQXNew.h"
#include "modules/zem/Joystick/ControlPositionJoyStick.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::InputEvent;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using ZemExtension::ControlPositionJoyStick;

// The keyboard mover in a boot-like object of its own, made before any touch area (its
// execution order puts it after them), and the move events of each frame.
class KeyboardMoveTest : public engine::testing::EngineWith<engine::Input, engine::EventSystem> {
protected:
    KeyboardMoveTest() {
        // One canvas unit is meant to match one pixel here: the touch area is 1000 x 500 as well,
        // so the touch positions below fall inside it. The resolution is global and is set back in
        // the destructor.
        engine::Screen::SetResolution(1000, 500);
        engine::GameObject::Create("Input")->AddComponent<KeyboardMoveQXNew>();
        token =
            ControlPositionJoyStick::OnChangeMoveInput().Subscribe([this](Vector2 v) { moves.push_back(v); });
    }
    ~KeyboardMoveTest() override {
        // The event is static and outlives the test, while the subscribed lambda points to this
        // fixture; left subscribed, it would write into a destroyed list.
        ControlPositionJoyStick::OnChangeMoveInput().Unsubscribe(token);
        engine::Screen::SetResolution(1280, 720);
    }

    // The HUD's move area over the whole screen, with a 200 x 200 stick.
    void AddTouchArea() {
        auto* canvas = &engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        engine::GameObject* go = engine::GameObject::Create("MoveArea", &canvas->transform());
        // Inactive until the area has its image and its joystick, so that it does not wake up half
        // wired.
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>().SetSizeDelta({1000, 500});
        go->AddComponent<engine::Image>();
        auto& area = go->AddComponent<ControlPositionJoyStick>();
        engine::GameObject* stickGo = engine::GameObject::Create("Stick", &go->transform());
        stickGo->AddComponent<engine::RectTransform>().SetSizeDelta({200, 200});
        auto& stick = stickGo->AddComponent<ZemExtension::Joystick>();
        stick.background = &Rect("Ring", stickGo->transform());
        stick.handle = &Rect("Knob", stick.background->transform());
        area._mJoyStick = &stick;
        go->SetActive(true);
    }
    static engine::RectTransform& Rect(const char* name, engine::Transform& parent) {
        auto& rect = engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({200, 200});
        return rect;
    }

    void Push(const InputEvent& event) { engine.System<engine::Input>().PushEvent(event); }
    // The move the player keeps from a frame: the last one raised in it.
    void ExpectMove(int frames, Vector2 expected, const char* what) {
        for (int i = 0; i < frames; ++i) {
            // Emptied before each frame, so only the last of the frames is judged and values on
            // the way there may differ.
            moves.clear();
            Step();
        }
        // Stops the test here when nothing was raised, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(moves.empty()) << what;
        EXPECT_NEAR(moves.back().x, expected.x, 1e-3) << what;
        EXPECT_NEAR(moves.back().y, expected.y, 1e-3) << what;
    }

    std::vector<Vector2> moves;
    engine::EventToken token;
};

TEST_F(KeyboardMoveTest, KeysMoveWithoutATouchAreaAndReleasingStops) {
    ExpectMove(1, {0, 0}, "idle");
    Push(InputEvent::KeyEvent(KeyCode::W, true));
    Push(InputEvent::KeyEvent(KeyCode::D, true));
    // W and D together give (1, 1), whose length is about 1.414; scaled to length 1, each part
    // becomes 0.7071.
    ExpectMove(5, {0.7071f, 0.7071f}, "diagonal keys at full length");
    Push(InputEvent::KeyEvent(KeyCode::W, false));
    Push(InputEvent::KeyEvent(KeyCode::D, false));
    ExpectMove(30, {0, 0}, "released keys stop");
}

TEST_F(KeyboardMoveTest, AFingerHoldingTheJoystickWinsOverTheKeys) {
    AddTouchArea();
    // A stays down until the end of the test, so the keys keep asking for (-1, 0) all the time the
    // finger has the stick.
    Push(InputEvent::KeyEvent(KeyCode::A, true));
    ExpectMove(5, {-1, 0}, "keys while no finger holds the stick");

    // The finger comes down, drags the stick two radii to the right and holds there.
    Push(InputEvent::TouchEvent(0, TouchPhase::Began, {300, 250}));
    ExpectMove(1, {0, 0}, "a finger just down holds the stick at its centre");
    // The finger goes from x 300 to 500, which is 200 units against a radius of 100. The result is
    // capped at length 1, not 2.
    Push(InputEvent::TouchEvent(0, TouchPhase::Moved, {500, 250}));
    ExpectMove(1, {1, 0}, "the finger's way, not the keys'");
    ExpectMove(10, {1, 0}, "still held");

    Push(InputEvent::TouchEvent(0, TouchPhase::Ended, {500, 250}));
    // A single frame is enough: the full key value is back at once, without building up again from
    // zero.
    ExpectMove(1, {-1, 0}, "lifted: the keys again");
    Push(InputEvent::KeyEvent(KeyCode::A, false));
    ExpectMove(30, {0, 0}, "released keys stop");
}

}  // namespace
