#pragma once
// A trigger volume that pushes every character motor inside it along the volume's forward
// axis (wind, conveyor, updraft), once per physics step. The motor lets the push fade by
// itself after it leaves, and overlapping volumes add up.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/physics/Collider.h"

class EnvironmentForceQXNew : public engine::Behaviour {
public:
    float constForce = 0;              // units per second squared along forward
    bool removePlayerGravity = false;  // hold the motor's vertical speed at 0 while inside

    void OnTriggerStay(engine::Collider& other) override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("constForce", constForce);
        v.Field("removePlayerGravity", removePlayerGravity);
    }
};
