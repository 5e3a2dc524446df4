/*
 * Joins a behaviour with the two trigger interfaces, so that entering and leaving arrive as
 * separate calls and both end in the private Show.
 */
#pragma once
// Shows a health bar only while the player is inside this object's trigger volume.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/GamePlay/Map/IPlayerEnterTriggerQXNew.h"
#include "game/core/GamePlay/Map/IPlayerExitTriggerQXNew.h"

class DisplayHPNew : public engine::Behaviour,
                     public IPlayerEnterTriggerQXNew,
                     public IPlayerExitTriggerQXNew {
public:
    // May be empty; Show then leaves everything as it is.
    engine::Ref<engine::GameObject> healthBarDisplay;

    void Start() override;
    void OnPlayerEnter(PlayerQXNew& player) override;
    void OnPlayerExit(PlayerQXNew& player) override;

    void Fields(engine::FieldVisitor& v) { v.Field("healthBarDisplay", healthBarDisplay); }

private:
    // The one place that changes the display's active state.
    void Show(bool visible);
};
