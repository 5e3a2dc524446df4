/*
 * Walks the price entries in list order and leaves each check and change to TemporaryInventory.
 * The changes are not gathered into one step: each entry that applies saves and raises its own
 * change event.
 */
#include "modules/zem/Inventory/ListTemporaryInventory.h"

#include <algorithm>

namespace ZemExtension {

bool ListTemporaryInventory::HasEnoughQuantities() const {
    return std::all_of(Temporaries.begin(), Temporaries.end(),
                       [](const auto& t) { return t.HasEnoughQuantity(); });
}

void ListTemporaryInventory::SubtractQuantity() const {
    for (const TemporaryInventory& t : Temporaries)
        t.SubtractQuantity();
}

void ListTemporaryInventory::AddQuantity() const {
    for (const TemporaryInventory& t : Temporaries)
        t.AddQuantity();
}

std::shared_ptr<InventoryData> ListTemporaryInventory::GetNotEnoughInventory() const {
    for (const TemporaryInventory& t : Temporaries) {
        // An entry without Data counts as not enough too.
        if (!t.HasEnoughQuantity()) return t.Data;
    }
    return nullptr;
}

}  // namespace ZemExtension
