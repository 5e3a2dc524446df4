#pragma once
// Authored and offered like the others, but it switches nothing on the player.
#include "game/core/Datas/BoosterQXNew.h"

class HighJumpBoosterQXNew : public BoosterQXNew {
public:
    void Boost(PlayerQXNew&) override {}
    void RemoveBoost(PlayerQXNew&) override {}
};
