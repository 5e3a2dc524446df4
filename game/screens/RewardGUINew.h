#pragma once
// The boost reward popup; its offers, chips and interstitial on leaving come with the popup.
#include "modules/zem/GUI/BasePopupGUI.h"

class RewardGUINew : public ZemExtension::BasePopupGUI {};
