#pragma once
// The screen that covers a world load after the first one.
#include "modules/zem/GUI/BaseGUI.h"

class LoadWorldGUIQXNew : public ZemExtension::BaseGUI {};
