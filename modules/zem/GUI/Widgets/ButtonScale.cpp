/*
 * Adds press scaling, a shared click event and a click sound to the base button, whose handlers
 * run first. The pointer handlers only set isPressed; LateUpdate eases the scale towards the goal
 * it implies.
 */
#include "modules/zem/GUI/Widgets/ButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "modules/zem/Packages/Audio/AudioManager.h"

namespace ZemExtension {

engine::Event<const std::string&>& ButtonScale::OnClickButtonCallback() {
    static engine::Event<const std::string&> event;
    return event;
}

void ButtonScale::OnPointerClick(engine::PointerEventData& eventData) {
    Button::OnPointerClick(eventData);
    OnClickButtonCallback().Raise(gameObject().Name());
    if (!muteClickSound)
        if (AudioManager* audio = AudioManager::Ins()) audio->PlayButtonClickSFX();
}

void ButtonScale::OnPointerDown(engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    if (OnPointerDownCallback) OnPointerDownCallback();
    isPressed = true;
}

void ButtonScale::OnPointerUp(engine::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    isPressed = false;
}

void ButtonScale::OnDisable() {
    Button::OnDisable();
    // A button disabled while held would otherwise still count as pressed when enabled again.
    isPressed = false;
}

void ButtonScale::LateUpdate() {
    Button::LateUpdate();
    const float goal = isPressed ? zoomInScale : 1.0f;
    engine::Graphic* graphic = TargetGraphic();
    // With a colour tint only the target graphic is scaled; otherwise the whole button is.
    engine::Transform& scaled =
        GetTransition() == Transition::ColorTint && graphic ? graphic->transform() : transform();
    const engine::Vector3 scale = scaled.LocalScale();
    // With the defaults a press takes the scale from 1 to 0.95, then 0.925, nearing 0.9. The step
    // is per frame, so its speed follows the frame rate.
    scaled.SetLocalScale(scale +
                         (engine::Vector3{goal, goal, goal} - scale) * engine::Mathf::Clamp01(zoomSpeed));
}

}  // namespace ZemExtension
