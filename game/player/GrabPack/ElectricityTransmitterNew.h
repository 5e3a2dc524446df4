#pragma once
// A charger: an electric hand that touches it carries a charge for timeUse seconds.
#include "engine/core/FieldVisitor.h"
#include "game/player/GrabPack/HandColliderNew.h"

class ElectricityTransmitterNew : public HandColliderNew {
public:
    float timeUse = 5;  // seconds of game time

    bool CanInteract(GrabArmNew& arm) override;
    engine::Routine IEOnInteract(GrabArmNew& arm, engine::RaycastHit hit) override;

    void Fields(engine::FieldVisitor& v) {
        HandColliderNew::Fields(v);
        v.Field("timeUse", timeUse);
    }
};
