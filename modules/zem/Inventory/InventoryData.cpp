/*
 * Holds no quantity in memory: reads and writes go to Prefs under a key made from the ID, so
 * objects with the same ID share one amount.
 */
#include "modules/zem/Inventory/InventoryData.h"

#include "engine/data/Prefs.h"

namespace ZemExtension {

engine::Event<InventoryData&, bool>& InventoryData::OnChangeQuantity() {
    static engine::Event<InventoryData&, bool> event;
    return event;
}

int InventoryData::Quantity() const {
    return engine::Prefs::GetInt(INVENTORY_QUANTITIES + ID, defaultQuantity);
}

// Raises no event, so LimitedInventory::Refill can pay units without calling back the bar that
// asked.
void InventoryData::StoreQuantity(int quantity) {
    engine::Prefs::SetInt(INVENTORY_QUANTITIES + ID, quantity);
}

void InventoryData::SetQuantity(int quantity) {
    StoreQuantity(quantity);
    OnChangeQuantity().Raise(*this, true);
}

void InventoryData::AddQuantity(int quantity) {
    StoreQuantity(Quantity() + quantity);
    OnChangeQuantity().Raise(*this, true);
}

bool InventoryData::TryConsume(int quantity) {
    const int before = Quantity();
    if (before < quantity) return false;
    StoreQuantity(before - quantity);
    // Runs before the event, so LimitedInventory has saved its new start when listeners call
    // Refill.
    OnComsume(before);
    OnChangeQuantity().Raise(*this, false);
    return true;
}

}  // namespace ZemExtension
