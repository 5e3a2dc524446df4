/*
 * Changes the slot before calling UpdateSlot, which reads it through Slot().
 */
#include "game/player/Item/ItemStorageQXNew.h"

void ItemStorageQXNew::SetNewSlot(engine::Transform* newSlot) {
    slot = newSlot;
    UpdateSlot();
}

void ItemStorageQXNew::ClearSlot() {
    slot.Reset();
    UpdateSlot();
}
