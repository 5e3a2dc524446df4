#pragma once
// A counted resource with a saved quantity ("INVENTORY_QUANTITIES" followed by the ID).
#include <string>

#include "engine/core/Event.h"
#include "modules/zem/Datas/BaseData.h"

namespace ZemExtension {

class InventoryData : public BaseData {
public:
    static constexpr const char* INVENTORY_QUANTITIES = "INVENTORY_QUANTITIES";

    int defaultQuantity = 0;  // while nothing is saved

    // (inventory, isAdd) after every change made through the operations below.
    static engine::Event<InventoryData&, bool>& OnChangeQuantity();

    int Quantity() const;
    void SetQuantity(int quantity);  // raises OnChangeQuantity(this, true)
    void AddQuantity(int quantity);  // any sign, no bound
    // False, changing nothing, when there is less than quantity.
    bool TryConsume(int quantity);

    void Fields(engine::FieldVisitor& v) override {
        BaseData::Fields(v);
        v.Field("defaultQuantity", defaultQuantity);
    }

protected:
    // After a successful consume; previousQuantity is the amount before it.
    virtual void OnComsume(int /*previousQuantity*/) {}
    void StoreQuantity(int quantity);
};

}  // namespace ZemExtension
