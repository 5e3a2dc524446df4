#pragma once
// The gift offer: a reward, booster, vehicle or skin, given for a video whose placement is the
// offer's ID.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/screens/RewardedOfferGUI.h"

class GiftGUIQXNew : public RewardedOfferGUI {
public:
    std::string Name;
    std::string Description;
    int Price = 0;
    std::shared_ptr<engine::Sprite> Avatar;
    bool canBuy = false;  // whether coins may pay instead of the video

    // The random reward: its key and icon.
    void Init(const std::string& id, std::shared_ptr<engine::Sprite> icon, std::function<void()> sucess);
    void Init(const std::string& id, std::string name, std::string description, int price,
              std::shared_ptr<engine::Sprite> avatar, bool buyable, std::function<void()> sucess);
};
