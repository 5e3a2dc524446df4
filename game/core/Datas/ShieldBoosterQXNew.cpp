/*
 * Turns the player's shield on when the boost starts and off when it is removed, keeping no state
 * here.
 */
#include "game/core/Datas/ShieldBoosterQXNew.h"

#include "game/player/Character/PlayerQXNew.h"

void ShieldBoosterQXNew::Boost(PlayerQXNew& player) {
    player.ToggleShield(true);
}

void ShieldBoosterQXNew::RemoveBoost(PlayerQXNew& player) {
    player.ToggleShield(false);
}
