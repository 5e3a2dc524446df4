/*
 * Extends the base record with what one vehicle needs: how it moves, where its model attaches, the
 * model itself, two switches and a price.
 */
#pragma once
#include <memory>

#include "engine/data/Template.h"
#include "game/core/Datas/VehicleSlot.h"
#include "game/core/Datas/VehicleType.h"
#include "modules/zem/Datas/BaseData.h"

class VehicleDataQXNew : public ZemExtension::BaseData {
public:
    // Type and Slot are set independently and their numbers do not line up: 2 is Crouch here but
    // HoverBike in VehicleSlot, so neither can be cast to the other.
    VehicleType Type = VehicleType::Foot;
    VehicleSlot Slot = VehicleSlot::Foot;
    std::shared_ptr<engine::Template> Model;  // spawned from the pool
    bool AlwayTurnOn = false;
    bool IsFly = false;  // the player flies while it is on
    int Price = 0;

    void Fields(engine::FieldVisitor& v) override {
        // The base call has to stay, since the inherited fields are not listed here.
        BaseData::Fields(v);
        v.Field("Type", Type);
        v.Field("Slot", Slot);
        v.Field("Model", Model);
        v.Field("AlwayTurnOn", AlwayTurnOn);
        v.Field("IsFly", IsFly);
        v.Field("Price", Price);
    }
};
