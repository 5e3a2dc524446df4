#pragma once
// A box yanked towards the arm that grabbed it: an impulse growing with the distance, within
// [minForce, maxForce].
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/GrabPack/HandColliderNew.h"

class PullableBoxNew : public HandColliderNew {
public:
    static constexpr float HandOffset = 0.2f;  // the hand lands this far off the face, towards the arm

    engine::Ref<engine::Rigidbody> rb;
    float force = 1;  // impulse per unit of distance
    float minForce = 0;
    float maxForce = 10;

    bool CanInteract(GrabArmNew&) override { return true; }
    void Prepare(GrabArmNew& arm, const engine::RaycastHit& hit) override;
    engine::Routine IEOnInteract(GrabArmNew& arm, engine::RaycastHit hit) override;

    void Fields(engine::FieldVisitor& v) {
        HandColliderNew::Fields(v);
        v.Field("rb", rb);
        v.Field("force", force);
        v.Field("minForce", minForce);
        v.Field("maxForce", maxForce);
    }

private:
    engine::Vector3 ToHandSlot(const GrabArmNew& arm) const;
};
