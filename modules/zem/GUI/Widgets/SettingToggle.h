#pragma once
// Binds the ToggleButton beside it to one saved setting: shows it on enable, saves on click.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "modules/zem/GUI/Widgets/ToggleButton.h"

namespace ZemExtension {

class SettingToggle : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;

    virtual bool StartState() const = 0;
    virtual void OnToggle(bool value) = 0;

private:
    engine::Ref<ToggleButton> toggle;
};

}  // namespace ZemExtension
