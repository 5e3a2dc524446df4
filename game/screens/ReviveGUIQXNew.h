#pragma once
// The revive offer opened after a death. Refusing it still revives the player, in the last
// room reached, and when the remote flag says so the level's experience starts again; the
// rewarded accept comes with the offer popups.
#include "modules/zem/GUI/BasePauseGUI.h"

class ReviveGUIQXNew : public ZemExtension::BasePauseGUI {
public:
    void Deny();
};
