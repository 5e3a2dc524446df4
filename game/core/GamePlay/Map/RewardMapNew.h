#pragma once
// A map pickup that offers one reward kind through the map-reward popup when the player walks
// into it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/Sprite.h"
#include "game/core/Datas/RewardType.h"
#include "game/core/GamePlay/Map/IPlayerEnterTriggerQXNew.h"

class RewardMapNew : public engine::Behaviour, public IPlayerEnterTriggerQXNew {
public:
    RewardType rewardType = RewardType::boost_damage;
    std::string idReward;  // empty when the list has no entry of the type
    std::function<void()> callback;
    std::shared_ptr<engine::Sprite> icon;

    // "boost_damage" gives "Boost Damage".
    static std::string FormatRewardText(RewardType type);

    void Awake() override;
    void OnPlayerEnter(PlayerQXNew& player) override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("rewardType", rewardType);
        v.Field("icon", icon);
    }
};
