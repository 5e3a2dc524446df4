/*
 * Turns the player's enter and exit calls into events; stayingPlayer is written last in both
 * handlers.
 */
#include "game/core/GamePlay/Map/PlayerTriggerAreaQXNew.h"

#include "game/player/Character/PlayerQXNew.h"

void PlayerTriggerAreaQXNew::OnPlayerEnter(PlayerQXNew& player) {
    OnTriggerPlayerEnter.Raise(player);
    stayingPlayer = player;
}

void PlayerTriggerAreaQXNew::OnPlayerExit(PlayerQXNew& player) {
    OnTriggerPlayerExit.Raise(player);
    stayingPlayer = nullptr;
}
