#pragma once
// The boost reward popup; its offers and chips come with the popup. Every close, also one
// asked by another screen, first asks for an interstitial.
#include "modules/zem/GUI/BasePopupGUI.h"

class RewardGUINew : public ZemExtension::BasePopupGUI {
public:
    static constexpr const char* ExitPlacement = "exit_reward";

    void Close() override;
};
