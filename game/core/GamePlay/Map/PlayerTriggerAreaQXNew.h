#pragma once
// An area others watch for the player: the player's trigger dispatcher calls it on entry
// and exit, and it tells its subscribers before it records the change, so an entry
// subscriber still sees the previous stayingPlayer and an exit subscriber the leaving one.
// Entries are not counted: a second entry replaces the player and the first exit empties it.
// Subscribers pass themselves as owner, so a destroyed one is never called.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/GamePlay/Map/IPlayerEnterTriggerQXNew.h"
#include "game/core/GamePlay/Map/IPlayerExitTriggerQXNew.h"

class PlayerTriggerAreaQXNew : public engine::Behaviour,
                               public IPlayerEnterTriggerQXNew,
                               public IPlayerExitTriggerQXNew {
public:
    engine::Event<PlayerQXNew&> OnTriggerPlayerEnter;
    engine::Event<PlayerQXNew&> OnTriggerPlayerExit;
    engine::Ref<PlayerQXNew> stayingPlayer;  // while the player is inside, else null

    void OnPlayerEnter(PlayerQXNew& player) override;
    void OnPlayerExit(PlayerQXNew& player) override;
};
