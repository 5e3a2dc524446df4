#pragma once
// A weapon crafted from items.
#include <memory>
#include <vector>

#include "game/core/Datas/ItemDataQXNew.h"
#include "modules/zem/Datas/LockedFeatureData.h"
#include "modules/zem/Inventory/QuantityData.h"

class WeaponDataNew : public ZemExtension::LockedFeatureData {
public:
    int Damage = 0;
    std::vector<ZemExtension::QuantityData<std::shared_ptr<ItemDataQXNew>>> RequireMaterials;

    // Every material is held in the amount needed; an item listed twice needs both amounts.
    // An entry without an item or with a negative amount can never be met (warned).
    bool CanOwn() const;
    void ConsumeMaterials();
    // Consumes the materials and owns the weapon only when all of them are held.
    bool TryOwn();

    void Fields(engine::FieldVisitor& v) override {
        LockedFeatureData::Fields(v);
        v.Field("Damage", Damage);
        v.Field("RequireMaterials", RequireMaterials);
    }
};
