/*
 * Floating variant of the joystick: a press moves the hidden ring to the touch and shows it, and a
 * release hides it again. Presses and drags both run through Joystick::OnDrag, which calls
 * HandleInput here, so the ring shifts before the base applies the dead zone and clamps the input.
 */
#include "modules/zem/Joystick/CustomDynamicJoystick.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace ZemExtension {

void CustomDynamicJoystick::SetMoveThreshold(float value) {
    moveThreshold = std::abs(value);
}

void CustomDynamicJoystick::SetUp() {
    SetMoveThreshold(moveThreshold);
    Joystick::SetUp();
    if (background) background->gameObject().SetActive(false);
}

void CustomDynamicJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    if (background) {
        background->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
        background->gameObject().SetActive(true);
    }
    // The ring must already be in place, since OnDrag measures the pointer from its centre.
    Joystick::OnDrag(eventData);
    OnPointerDownCallBack.Raise();
}

void CustomDynamicJoystick::HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                                        engine::Camera* cam) {
    if (magnitude > moveThreshold && background) {
        // Moves the ring by the excess only: at threshold 1, magnitude 1.5 and radius 100, it
        // shifts 50 units towards the pointer.
        const engine::Vector2 difference = normalised * (magnitude - moveThreshold) * radius;
        background->SetAnchoredPosition(background->AnchoredPosition() + difference);
    }
    Joystick::HandleInput(magnitude, normalised, radius, cam);
}

void CustomDynamicJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    if (background) background->gameObject().SetActive(false);
    Joystick::OnPointerUp(eventData);
}

}  // namespace ZemExtension
