#pragma once
// One stay volume the player is inside: the stay interface found on entering, and the volume's
// collider, whose enabled state gates the stay calls.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/core/GamePlay/Map/IPlayerStayTriggerQXNew.h"

struct PlayerTriggerData {
    IPlayerStayTriggerQXNew* Trigger = nullptr;  // valid while owner lives
    engine::Ref<engine::Component> owner;        // the component that implements Trigger
    engine::Ref<engine::Collider> collider;

    // Both the implementer and the collider still exist, and the collider is switched on.
    bool IsLive() const {
        const engine::Collider* volume = collider.Get();
        return owner && volume && volume->IsActiveAndEnabled();
    }
};
