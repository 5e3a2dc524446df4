/*
 * Turns the player's speed-up on when the boost starts and off when it is removed.
 */
#include "game/core/Datas/SpeedBoosterQXNew.h"

#include "game/player/Character/PlayerQXNew.h"

void SpeedBoosterQXNew::Boost(PlayerQXNew& player) {
    player.SetSpeedUp(true);
}

void SpeedBoosterQXNew::RemoveBoost(PlayerQXNew& player) {
    player.SetSpeedUp(false);
}
