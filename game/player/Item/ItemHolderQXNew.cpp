/*
 * Keeps the held object, the saved holding ID and the change event in step. Taking an item empties
 * the hand first, then stores, places, saves and notifies; losing one goes through Emptied, which
 * resets all three together.
 */
#include "game/player/Item/ItemHolderQXNew.h"

#include <memory>
#include <string>

#include "engine/data/Prefs.h"
#include "game/core/Datas/ListItemDataQXNew.h"

namespace {

void SaveHoldingID(const std::string& id) {
    engine::Prefs::SetString(ListItemDataQXNew::keyHoldingItemKey, id);
}

}  // namespace

bool ItemHolderQXNew::IsHolding(const ItemDataQXNew& data) const {
    const ItemQXNew* item = HoldingItem();
    return item && item->Data && item->Data->HasSameID(data);
}

void ItemHolderQXNew::Hold(ItemQXNew* item) {
    if (!item) return;
    // Must precede the save below: emptying a busy hand writes an empty ID and raises the event
    // once with nothing held.
    ClearItems();
    holdingItem = item;
    if (resetTransform)
        item->ResetTransform(&Slot());
    else
        item->BeHold(&Slot());
    SaveHoldingID(item->Data ? item->Data->ID : std::string());
    OnChangeHoldingItem.Raise();
}

void ItemHolderQXNew::ClearItems() {
    ItemQXNew* item = HoldingItem();
    if (!item) return;
    item->Recycle();
    Emptied();
}

ItemQXNew* ItemHolderQXNew::Pop() {
    ItemQXNew* item = HoldingItem();
    // Runs for an empty hand too, so the saved ID is cleared and the event raised even when null
    // is returned.
    Emptied();
    return item;
}

void ItemHolderQXNew::Consume() {
    const ItemQXNew* item = HoldingItem();
    if (!item || !item->Data) return;
    // Held: the count's listeners may empty this holder meanwhile.
    const std::shared_ptr<ItemDataQXNew> data = item->Data;
    data->Consume(1);
    // A count of 1 ends at 0 and the object goes; if a listener already emptied the hand,
    // ClearItems returns at once.
    if (data->Quantity() <= 0) ClearItems();
}

void ItemHolderQXNew::UpdateSlot() {
    if (ItemQXNew* item = HoldingItem()) item->BeHold(&Slot());
}

void ItemHolderQXNew::Emptied() {
    holdingItem.Reset();
    SaveHoldingID({});
    OnChangeHoldingItem.Raise();
}
