#pragma once
// Shows the crosshair image exactly while the player's grab pack holds a hand.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/player/Input/GameObjectActivatorNew.h"

class CrosshairNew : public engine::Behaviour {
public:
    engine::Ref<GameObjectActivatorNew> activator;  // on the crosshair image

    void Fields(engine::FieldVisitor& v) { v.Field("activator", activator); }

    void Update() override;
};
