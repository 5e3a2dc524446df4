/*
 * Looks up the grab pack afresh on each update and passes on whether it holds a hand; a missing
 * manager, player or grab pack counts as no hand.
 */
#include "game/player/Camera/CrosshairNew.h"

#include "game/core/Managers/GameplayManagerQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/player/GrabPack/GrabPackNew.h"

void CrosshairNew::Update() {
    const GameplayManagerQXNew* gameplay = GameplayManagerQXNew::Ins();
    const PlayerQXNew* player = gameplay ? gameplay->Player() : nullptr;
    const GrabPackNew* grabPack = player ? player->grabPack.Get() : nullptr;
    activator->Activate(grabPack && grabPack->HasHand());
}
