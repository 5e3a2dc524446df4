/*
 * Flips one flag per click, tells the listeners and then redraws each entry of configs from that
 * flag.
 */
#include "modules/zem/GUI/Widgets/ToggleButton.h"

#include "engine/core/GameObject.h"

namespace ZemExtension {

engine::Event<const std::string&, bool>& ToggleButton::OnToggleCallback() {
    // Built on first use and shared by all buttons, so listeners tell them apart by name.
    static engine::Event<const std::string&, bool> event;
    return event;
}

void ToggleButton::Start() {
    button = gameObject().GetComponent<engine::Button>();
    if (button) button->onClick.Subscribe(*this, [this] { Click(); });
}

void ToggleButton::Click() {
    isActive = !isActive;
    OnToggle.Raise(isActive);
    OnToggleCallback().Raise(gameObject().Name(), isActive);
    // Redrawn last, so if a listener calls SetUp during the events, the pictures still match the
    // final isActive.
    ResetApearance();
}

void ToggleButton::ResetApearance() {
    for (const ToggleConfigs& config : configs) {
        if (config.MainImage) {
            config.MainImage->SetSprite(isActive ? config.ActiveSprite : config.DisableSprite);
            if (config.SetNativeSize) config.MainImage->SetNativeSize();
        }
        if (config.TitleText) config.TitleText->SetText(isActive ? config.ActiveTitle : config.DisableTitle);
    }
}

}  // namespace ZemExtension
