#pragma once
// The currency overlay shown with the HUD; its coin counter comes with the HUD's widgets.
#include "modules/zem/GUI/BaseGUI.h"

class CurrencyGUIQXNew : public ZemExtension::BaseGUI {};
