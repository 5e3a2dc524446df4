#pragma once
// Puts its vehicle on the player's graphic for the booster's time.
#include <memory>

#include "game/core/Datas/BoosterQXNew.h"
#include "game/core/Datas/VehicleDataQXNew.h"

class VehicleBoosterQXNew : public BoosterQXNew {
public:
    std::shared_ptr<VehicleDataQXNew> Vehicle;

    void Boost(PlayerQXNew& player) override;
    void RemoveBoost(PlayerQXNew& player) override;

    void Fields(engine::FieldVisitor& v) override {
        BoosterQXNew::Fields(v);
        v.Field("Vehicle", Vehicle);
    }
};
