#pragma once
// The jetpack offer; its booster and buttons come with the offer screens.
#include "game/screens/RewardedOfferGUI.h"

class JetpackGUINew : public RewardedOfferGUI {};
