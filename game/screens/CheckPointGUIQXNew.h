#pragma once
// The screen opened when a room is reached; it pauses the game while open.
#include "modules/zem/GUI/BasePauseGUI.h"

class CheckPointGUIQXNew : public ZemExtension::BasePauseGUI {};
