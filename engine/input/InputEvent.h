#pragma once
// One raw event from a source (the window backend or a script), applied at the next
// input stage of the frame.
#include "engine/core/Vector.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

struct InputEvent {
    enum class Kind { Key, MouseButton, MouseMove, MouseScroll, Touch };
    Kind kind = Kind::Key;
    KeyCode key = KeyCode::None;
    int button = 0;     // mouse button (0 left, 1 right, 2 middle) or finger id
    bool down = false;  // key and mouse button
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0, 0};  // screen pixels from the bottom-left corner; wheel steps for a scroll

    static InputEvent KeyEvent(KeyCode key, bool down) { return {Kind::Key, key, 0, down, {}, {}}; }
    static InputEvent MouseButtonEvent(int button, bool down) {
        return {Kind::MouseButton, KeyCode::None, button, down, {}, {}};
    }
    static InputEvent MouseMoveEvent(Vector2 position) {
        return {Kind::MouseMove, KeyCode::None, 0, false, {}, position};
    }
    static InputEvent MouseScrollEvent(Vector2 steps) {
        return {Kind::MouseScroll, KeyCode::None, 0, false, {}, steps};
    }
    static InputEvent TouchEvent(int fingerId, TouchPhase phase, Vector2 position) {
        return {Kind::Touch, KeyCode::None, fingerId, false, phase, position};
    }
};

}  // namespace engine
