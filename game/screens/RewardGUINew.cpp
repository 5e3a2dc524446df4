/*
 * Replaces the plain close with one that runs after the interstitial step.
 */
#include "game/screens/RewardGUINew.h"

#include "game/screens/CloseAfterInter.h"

void RewardGUINew::Close() {
    CloseAfterInter(*this, ExitPlacement, [](RewardGUINew& self) { self.BasePopupGUI::Close(); });
}
