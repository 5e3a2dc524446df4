/*
 * Answers finger and UI queries from the input system's current touches.
 */
#include "modules/zem/Common/GestureExtension.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace ZemExtension::GestureExtension {

engine::Touch GetTouchByFingerID(int id) {
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.fingerId == id) return touch;
    }
    return {};
}

engine::Vector3 TouchPosition() {
    const engine::Vector2 p = engine::Input::GetTouch(0).position;
    return {p.x, p.y, 0};
}

// Tests touches only, so with no finger down the answer is false.
bool IsMouseOverGameObject() {
    const engine::EventSystem* events = engine::Engine::FindSystem<engine::EventSystem>();
    // Without an event system there is no UI to hit.
    if (!events) return false;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (events->IsPointerOverGameObject(touch.fingerId)) return true;
    }
    return false;
}

}  // namespace ZemExtension::GestureExtension
