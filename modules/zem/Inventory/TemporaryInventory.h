#pragma once
// An inventory and an amount of it (a price entry).
#include <memory>

#include "modules/zem/Inventory/InventoryData.h"
#include "modules/zem/Inventory/QuantityData.h"

namespace ZemExtension {

struct TemporaryInventory : QuantityData<std::shared_ptr<InventoryData>> {
    bool HasEnoughQuantity() const { return Data && Data->Quantity() >= Quantity; }
    void AddQuantity() const {
        if (Data) Data->AddQuantity(Quantity);
    }
    // Nothing when there is not enough.
    void SubtractQuantity() const {
        if (HasEnoughQuantity()) Data->TryConsume(Quantity);
    }
};

}  // namespace ZemExtension
