#pragma once
// The settings popup opened by the HUD's pause button; its restart and camera buttons come
// with the settings, and so does the interstitial on leaving.
#include "modules/zem/GUI/BasePopupGUI.h"

class SettingGUIQXNew : public ZemExtension::BasePopupGUI {};
