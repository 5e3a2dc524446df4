/*
 * Keeps the pressed and hovered flags from pointer events and turns them, together with
 * interactability, into a tint on the target graphic. The state is never stored: CurrentState
 * works it out on demand, and setters and event handlers change their field and then call
 * ApplyState. LateUpdate applies it again, which picks up changes that reach the control without
 * going through a setter.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The pressed and hovered flags are left out, so a copy made during a press starts in its normal
// state.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_),
      transition_(other.transition_),
      colors_(other.colors_) {}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    ApplyState();
}

void Selectable::SetTransition(Transition transition) {
    transition_ = transition;
    ApplyState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ApplyState();
}

Selectable::State Selectable::CurrentState() const {
    // The order sets the priority: disabled hides a press, and a press hides the highlight.
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    return hovered_ ? State::Highlighted : State::Normal;
}

void Selectable::ApplyState() const {
    Graphic* target = targetGraphic_.Get();
    if (!target) return;
    if (transition_ != Transition::ColorTint) {
        // Without tinting, white replaces whatever tint an earlier state left on the graphic.
        target->SetTint(Color::White());
        return;
    }
    Color tint = colors_.normalColor;
    switch (CurrentState()) {
        case State::Normal:
            break;
        case State::Highlighted:
            tint = colors_.highlightedColor;
            break;
        case State::Pressed:
            tint = colors_.pressedColor;
            break;
        case State::Disabled:
            tint = colors_.disabledColor;
            break;
    }
    target->SetTint(tint * colors_.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    ApplyState();
}
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyState();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyState();
}
void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyState();
}

void Selectable::Awake() {
    // Falls back to a graphic on the same object only when none was assigned; OnEnable applies the
    // tint.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}
void Selectable::OnEnable() {
    ApplyState();
}
void Selectable::OnDisable() {
    // Both flags are cleared so that the control does not come back pressed or highlighted when it
    // is enabled again.
    pressed_ = hovered_ = false;
    ApplyState();
}
void Selectable::LateUpdate() {
    ApplyState();
}

Graphic* Selectable::TargetGraphic() const {
    return targetGraphic_.Get();
}

}  // namespace engine
