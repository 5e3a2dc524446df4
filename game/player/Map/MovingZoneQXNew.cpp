/*
 * Parents a tagged player to the moving transform on entry and back to the gameplay manager on
 * exit or when the zone is disabled. The carried reference links these events, as OnDisable
 * receives no collider to tell it who is riding.
 */
#include "game/player/Map/MovingZoneQXNew.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Managers/GameplayManagerQXNew.h"

namespace {
constexpr const char* kPlayerTag = "Player";
}

void MovingZoneQXNew::ToPlayerRoot(engine::Transform& player) {
    GameplayManagerQXNew* manager = GameplayManagerQXNew::Ins();
    if (!manager) {
        engine::Log::Warning("MovingZoneQXNew: no gameplay manager to take the player back");
        return;
    }
    player.SetParent(&manager->transform());
}

void MovingZoneQXNew::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag)) return;
    other.transform().SetParent(&Main());
    carried_ = &other.transform();
}

void MovingZoneQXNew::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag)) return;
    // Forgotten before the hand-back, so a later OnDisable finds nobody to return.
    carried_ = {};
    ToPlayerRoot(other.transform());
}

void MovingZoneQXNew::OnDisable() {
    // Copied out first, since the next line clears the reference.
    engine::Transform* player = carried_.Get();
    carried_ = {};
    // Only while it still rides here: a teleport or another zone may have taken it already.
    if (player && player->Parent() == &Main()) ToPlayerRoot(*player);
}
