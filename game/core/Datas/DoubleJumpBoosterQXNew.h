/*
 * A booster whose power is the player's double jump.
 */
#pragma once
#include "game/core/Datas/BoosterQXNew.h"

class DoubleJumpBoosterQXNew : public BoosterQXNew {
public:
    void Boost(PlayerQXNew& player) override;
    void RemoveBoost(PlayerQXNew& player) override;
};
