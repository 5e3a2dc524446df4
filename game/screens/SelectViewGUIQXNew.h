#pragma once
// The view choice (third or first person); its buttons come with the start screens.
#include "modules/zem/GUI/BaseGUI.h"

class SelectViewGUIQXNew : public ZemExtension::BaseGUI {};
