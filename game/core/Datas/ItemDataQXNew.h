#pragma once
// Something the player collects and uses. Its count lives in the store under its ID, so any
// number of scene objects can share the asset.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/data/Template.h"
#include "modules/zem/Datas/BaseData.h"

class ItemDataQXNew : public ZemExtension::BaseData {
public:
    std::shared_ptr<engine::Template> Prefab;  // the carried object
    bool Holdable = true;
    bool InfinityQuantity = true;  // never used up

    // (item, quantity collected, where it was collected)
    static engine::Event<ItemDataQXNew&, int, engine::Vector3>& OnCollect();
    // (item, count left)
    static engine::Event<ItemDataQXNew&, int>& OnConsume();

    std::string quantityKey() const { return "item_quantity_" + ID; }

    int Quantity() const;
    // A negative count is refused with a warning.
    void SetQuantity(int value);

    // A negative quantity is refused with a warning.
    void Collect(engine::Vector3 position, int quantity);
    // False when quantity is negative (warned) or more than the count; otherwise an unlimited
    // item gives true and keeps its count.
    bool Consume(int quantity);

    void Fields(engine::FieldVisitor& v) override {
        BaseData::Fields(v);
        v.Field("Prefab", Prefab);
        v.Field("Holdable", Holdable);
        v.Field("InfinityQuantity", InfinityQuantity);
    }

private:
    bool RefuseNegative(const char* operation, int quantity) const;
};
