#pragma once
// The screen opened when a room is reached; it pauses the game while open. Leaving it first
// asks for an interstitial, and it closes once that step is over.
#include "modules/zem/GUI/BasePauseGUI.h"

class CheckPointGUIQXNew : public ZemExtension::BasePauseGUI {
public:
    void Close() override;
};
