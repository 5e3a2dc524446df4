#pragma once
// The tutorial pages; its close buttons close it.
#include "modules/zem/GUI/BasePauseGUI.h"

class TutorialGUINew : public ZemExtension::BasePauseGUI {};
