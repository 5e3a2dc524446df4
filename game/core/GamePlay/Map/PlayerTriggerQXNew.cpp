/*
 * Filters contacts by tag first and component second, then leaves the reaction to the derived
 * class.
 */
#include "game/core/GamePlay/Map/PlayerTriggerQXNew.h"

#include "engine/core/GameObject.h"
#include "game/player/Character/PlayerQXNew.h"

void PlayerTriggerQXNew::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (PlayerQXNew* player = other.GetComponent<PlayerQXNew>()) OnPlayerEnter(*player);
}
