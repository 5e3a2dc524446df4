#pragma once
// The skin shop opened by the HUD's shop button; it pauses the game while open. Its list
// comes with the shop.
#include "modules/zem/GUI/BasePauseGUI.h"

class SkinGUIQXNew : public ZemExtension::BasePauseGUI {};
