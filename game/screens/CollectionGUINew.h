#pragma once
// The collection popup opened from the HUD; its skin and pet tabs come with the collection.
#include "modules/zem/GUI/BasePopupGUI.h"

class CollectionGUINew : public ZemExtension::BasePopupGUI {};
