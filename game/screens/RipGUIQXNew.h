#pragma once
// The death popup for a death without a revive; its replay and skip come with the death screens.
#include "modules/zem/GUI/BasePauseGUI.h"

class RipGUIQXNew : public ZemExtension::BasePauseGUI {};
