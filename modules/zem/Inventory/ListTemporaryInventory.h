#pragma once
// A price of several inventories.
#include <memory>
#include <vector>

#include "modules/zem/Inventory/TemporaryInventory.h"

namespace ZemExtension {

struct ListTemporaryInventory {
    std::vector<TemporaryInventory> Temporaries;

    bool HasEnoughQuantities() const;  // true for an empty list
    // Entries without enough are skipped; the others still apply.
    void SubtractQuantity() const;
    void AddQuantity() const;
    // The first inventory without enough, or null.
    std::shared_ptr<InventoryData> GetNotEnoughInventory() const;
};

}  // namespace ZemExtension
