#pragma once
// A saved on/off state, kept in the inherited feature flags; item creators remember in one
// that they have already made their item.
#include "modules/zem/Datas/LockedFeatureData.h"

class StateDataQXNew : public ZemExtension::LockedFeatureData {};
