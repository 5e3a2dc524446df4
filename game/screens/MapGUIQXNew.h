#pragma once
// The room map; its list of rooms to teleport to comes with the checkpoint screens.
#include "modules/zem/GUI/BasePauseGUI.h"

class MapGUIQXNew : public ZemExtension::BasePauseGUI {};
