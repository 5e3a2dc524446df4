/*
 * Switches one flag on the player; repeated boosts do not add up, so one removal ends them.
 */
#include "game/core/Datas/DoubleJumpBoosterQXNew.h"

#include "game/player/Character/PlayerQXNew.h"

void DoubleJumpBoosterQXNew::Boost(PlayerQXNew& player) {
    player.DoubleJumpOn = true;
}

void DoubleJumpBoosterQXNew::RemoveBoost(PlayerQXNew& player) {
    player.DoubleJumpOn = false;
}
