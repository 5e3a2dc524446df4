#pragma once
// The settings popup opened by the HUD's pause button; its restart and camera buttons come
// with the settings. It holds a pause from every open until its interstitial step on leaving
// is over.
#include "modules/zem/GUI/BasePopupGUI.h"

class SettingGUIQXNew : public ZemExtension::BasePopupGUI {
public:
    static constexpr const char* ExitPlacement = "exit_settings";

    void Open() override;
    void Close() override;
};
