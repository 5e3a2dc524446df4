#pragma once
// Eases the weight of both hands' IK effectors towards on or off, and sets a hand's target.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ik/BipedIK.h"

class PlayerIKQXNew : public engine::Behaviour {
public:
    engine::Ref<engine::BipedIK> ik;  // may be empty
    float handWeight = 0;             // weight when hands are on
    float handWeightChange = 0;       // rate per second

    float CurrentHandWeight() const { return currentHandWeight; }

    void Update() override;

    void ToggleHandWeight(bool active) { targetHandWeight = active ? handWeight : 0; }
    // type 0: the right hand; any other: the left.
    void SetIK(int type, engine::Vector3 position, engine::Quaternion rotation);
    engine::IKEffector& GetIKEffector(int type);

    void Fields(engine::FieldVisitor& v) {
        v.Field("ik", ik);
        v.Field("handWeight", handWeight);
        v.Field("handWeightChange", handWeightChange);
    }

private:
    float targetHandWeight = 0;
    float currentHandWeight = 0;
};
