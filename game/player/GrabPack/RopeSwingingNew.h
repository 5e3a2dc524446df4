#pragma once
// A rope to swing from: the hand grabs the side facing it, and the player swings across.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/player/GrabPack/HandColliderNew.h"

class RopeSwingingNew : public HandColliderNew {
public:
    engine::Ref<engine::Transform> forwardActionPoint;   // grabbed from in front (the rope's +z)
    engine::Ref<engine::Transform> backwardActionPoint;  // grabbed from behind

    bool CanInteract(GrabArmNew&) override { return true; }
    void Prepare(GrabArmNew& arm, const engine::RaycastHit& hit) override;
    engine::Routine IEOnInteract(GrabArmNew& arm, engine::RaycastHit hit) override;

    void Fields(engine::FieldVisitor& v) {
        HandColliderNew::Fields(v);
        v.Field("forwardActionPoint", forwardActionPoint);
        v.Field("backwardActionPoint", backwardActionPoint);
    }
};
