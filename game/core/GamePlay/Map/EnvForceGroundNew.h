#pragma once
// A ground that pushes whoever stands on it (a conveyor, a wind floor) along its direction
// object's forward axis; the character motor adds the push while standing on it.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/GamePlay/Map/IEnvForceGround.h"

class EnvForceGroundNew : public engine::Behaviour, public IEnvForceGround {
public:
    float constForce = 0;  // units per second; negative pushes backwards
    engine::Ref<engine::Transform> directionObject;

    // Read fresh, so turning the direction object turns the push; none without one.
    engine::Vector3 Force() const override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("constForce", constForce);
        v.Field("directionObject", directionObject);
    }
};
