/*
 * Brings the whole bar up to date through CalculateHeart at start, on regained focus, on a change
 * of the same inventory and when the count-down ends. Each pass works from the saved start, so
 * calling it at any moment does not disturb the running period.
 */
#include "modules/zem/Inventory/LimitedInventoryBar.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace ZemExtension {

void LimitedInventoryBar::Start() {
    CalculateHeart();
    // Owned by this bar, so a destroyed bar is never called.
    InventoryData::OnChangeQuantity().Subscribe(*this, [this](InventoryData& changed, bool) {
        if (!inventoryData || !changed.HasSameID(*inventoryData)) return;
        engine::Log::Info("Calculate heart");
        CalculateHeart();
    });
}

void LimitedInventoryBar::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) CalculateHeart();
}

void LimitedInventoryBar::CalculateHeart() {
    if (!inventoryData) return;
    // Comes first, since it may add units that IsFull and Quantity then read.
    const int seconds = inventoryData->Refill();
    const bool full = inventoryData->IsFull();
    if (plusIcon) plusIcon->SetActive(!full);
    if (getButton) getButton->SetInteractable(!full);
    if (quantityText)
        quantityText->SetText(
            engine::Format("{0}/{1}", inventoryData->Quantity(), inventoryData->MaxQuantity));
    if (!HeartTimer) return;
    HeartTimer->gameObject().SetActive(!full);
    // Decided by IsFull and not by seconds, which can be positive even when this refill reached
    // the cap.
    if (full) {
        HeartTimer->StopCountDown(true);
        return;
    }
    // No refill period, no count-down: nothing would ever come due.
    if (seconds <= 0) return;
    // The count-down runs on the manager, so its ending checks that the bar still exists.
    engine::Ref<LimitedInventoryBar> self(*this);
    HeartTimer->CountDown(seconds, [self] {
        if (self) self->CalculateHeart();
    });
}

}  // namespace ZemExtension
