#pragma once
// The revive offer opened after a death.
#include "modules/zem/GUI/BasePauseGUI.h"

class ReviveGUIQXNew : public ZemExtension::BasePauseGUI {};
