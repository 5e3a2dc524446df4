#pragma once
// The map pickup's offer: one timed reward for a video under the reward's ID.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/screens/RewardedOfferGUI.h"

class RewardMapGUIQXNew : public RewardedOfferGUI {
public:
    std::shared_ptr<engine::Sprite> icon;

    void Init(const std::string& idReward, std::shared_ptr<engine::Sprite> rewardIcon,
              std::function<void()> callback) {
        icon = std::move(rewardIcon);
        SetOffer(idReward, std::move(callback));
    }
};
