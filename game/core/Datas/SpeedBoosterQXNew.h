/*
 * Declares a booster that overrides both the start and the end of its effect.
 */
#pragma once
#include "game/core/Datas/BoosterQXNew.h"

class SpeedBoosterQXNew : public BoosterQXNew {
public:
    void Boost(PlayerQXNew& player) override;
    void RemoveBoost(PlayerQXNew& player) override;
};
