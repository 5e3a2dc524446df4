/*
 * Holds one offer and pays it out after a watched video, provided the screen still exists.
 */
#include "game/screens/RewardedOfferGUI.h"

#include "engine/core/Ref.h"
#include "modules/publisher/Ads/AdManager.h"

void RewardedOfferGUI::SetOffer(std::string offerPlacement, std::function<void()> onSuccess) {
    placement = std::move(offerPlacement);
    success = std::move(onSuccess);
}

void RewardedOfferGUI::Accept() {
    // The answer comes a frame later; the screen may be gone by then.
    engine::Ref<RewardedOfferGUI> self(this);
    Publisher::AdManager::Ins()->ShowRewardedVideo(placement, [self](bool watched) {
        if (!watched || !self) return;
        // Taken out before it runs, so the same offer cannot pay twice.
        std::function<void()> action = std::move(self->success);
        self->success = nullptr;
        if (action) action();
        // Checked again because the action itself may have destroyed the screen.
        if (self) self->Close();
    });
}
