/*
 * Turns a mouse press or a first finger's landing into a ray from the camera and clicks the button
 * it hits.
 */
#include "game/player/Input/UIRaycastClickHandlerNew.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"

void UIRaycastClickHandlerNew::Update() {
    const bool mousePressed = engine::Input::GetMouseButtonDown(0);
    if (mousePressed) Click(engine::Input::MousePosition());
    if (engine::Input::TouchCount() == 0) return;
    const engine::Touch first = engine::Input::GetTouch(0);
    // Only the landing counts, so a finger held or dragged does not click again.
    if (first.phase != engine::TouchPhase::Began) return;
    // While fingers act as the mouse, this touch is the press handled above: one tap, one click.
    if (mousePressed && engine::Input::SimulateMouseWithTouches()) return;
    Click(first.position);
}

void UIRaycastClickHandlerNew::Click(engine::Vector2 screenPoint) const {
    const engine::Ray ray = raycastCam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    engine::RaycastHit hit;
    // Only colliders in interactableLayer are tested, so objects on other layers do not block the
    // click.
    if (!engine::Engine::System<engine::PhysicsWorld>().Raycast(ray.origin, ray.direction, hit, kMaxDistance,
                                                                {interactableLayer}))
        return;
    // A hit without a Button does nothing, and the ray is not carried on behind it.
    if (auto* button = hit.collider->GetComponent<engine::Button>()) button->onClick.Raise();
}
