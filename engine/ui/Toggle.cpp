/*
 * Keeps the check graphic's enabled flag in step with the on/off state by calling ShowCheck after
 * a change to either and again on enabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // State and graphic change before the event, so listeners already see the new value.
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheck();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowCheck();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheck();
}

void Toggle::ShowCheck() const {
    if (Graphic* check = graphic_.Get()) check->SetEnabled(isOn_);
}

Graphic* Toggle::CheckGraphic() const {
    return graphic_.Get();
}

}  // namespace engine
