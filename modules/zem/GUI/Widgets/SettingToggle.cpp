/*
 * Fetches the ToggleButton on the same object, routes its clicks to OnToggle and pushes StartState
 * into it on enable.
 */
#include "modules/zem/GUI/Widgets/SettingToggle.h"

#include "engine/core/GameObject.h"

namespace ZemExtension {

void SettingToggle::Awake() {
    toggle = gameObject().GetComponent<ToggleButton>();
    if (toggle) toggle->OnToggle.Subscribe(*this, [this](bool value) { OnToggle(value); });
}

void SettingToggle::OnEnable() {
    if (toggle) toggle->SetUp(StartState());
}

}  // namespace ZemExtension
