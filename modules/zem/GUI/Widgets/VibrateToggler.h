#pragma once
// A toggle bound to the saved vibration setting.
#include "modules/zem/GUI/Widgets/SettingToggle.h"
#include "modules/zem/Prefs/PlayerDatas.h"

namespace ZemExtension {

class VibrateToggler : public SettingToggle {
public:
    bool StartState() const override { return PlayerDatas::CanVibrate(); }
    void OnToggle(bool value) override { PlayerDatas::SetCanVibrate(value); }
};

}  // namespace ZemExtension
