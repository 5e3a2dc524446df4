/*
 * Adds a place on the model and a template to a shop entry; Fields visits the base's fields first,
 * so a hat asset carries both sets.
 */
#pragma once
#include <memory>

#include "engine/data/Template.h"
#include "game/core/Datas/HatSlot.h"
#include "game/core/Datas/ShopDataQXNew.h"

class HatDataQXNew : public ShopDataQXNew {
public:
    HatSlot Slot = HatSlot::Hat;
    std::shared_ptr<engine::Template> ModelPrefab;  // spawned from the pool

    void Fields(engine::FieldVisitor& v) override {
        ShopDataQXNew::Fields(v);
        v.Field("Slot", Slot);
        v.Field("ModelPrefab", ModelPrefab);
    }
};
