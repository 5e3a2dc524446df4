/*
 * Start decides visibility once from handData, a missing one counting as hidden; the player's
 * touch equips first, then unlocks and hides.
 */
#include "game/player/GrabPack/CollectGrabHandNew.h"

#include "engine/core/GameObject.h"
#include "game/player/Character/PlayerQXNew.h"

void CollectGrabHandNew::Start() {
    gameObject().SetActive(handData && !handData->IsUnlocked());
}

void CollectGrabHandNew::OnPlayerEnter(PlayerQXNew& player) {
    player.grabPack->Equip(handData);
    handData->Unlock();
    gameObject().SetActive(false);
}
