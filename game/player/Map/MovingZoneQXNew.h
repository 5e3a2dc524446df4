#pragma once
// A trigger volume that makes the player ride a moving object: the "Player"-tagged collider's
// transform goes under Main on entering and back under the gameplay manager on leaving.
// A zone switched off or destroyed while carrying the player hands it back too, since the
// engine sends no exit then and the player would go with the object.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

class MovingZoneQXNew : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> moveTransform;  // may be empty: the zone itself moves

    engine::Transform& Main() { return moveTransform ? *moveTransform : transform(); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    void Fields(engine::FieldVisitor& v) { v.Field("moveTransform", moveTransform); }

private:
    // Under the gameplay manager, the player's normal parent; left alone without one.
    static void ToPlayerRoot(engine::Transform& player);

    engine::Ref<engine::Transform> carried_;
};
