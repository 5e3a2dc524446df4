/*
 * Reads and writes the held item's ID in the preference store and filters the list by quantity. No
 * result is cached here, so each query reflects the store and the counts at the time of the call.
 */
#include "game/core/Datas/ListItemDataQXNew.h"

#include "engine/data/Prefs.h"

std::string ListItemDataQXNew::HoldingID() const {
    return engine::Prefs::GetString(keyHoldingItemKey);
}

void ListItemDataQXNew::SetHoldingID(std::string_view id) {
    engine::Prefs::SetString(keyHoldingItemKey, id);
}

std::shared_ptr<ItemDataQXNew> ListItemDataQXNew::HoldingData() const {
    const std::string id = HoldingID();
    return id.empty() ? nullptr : GetData(id);
}

std::vector<std::shared_ptr<ItemDataQXNew>> ListItemDataQXNew::OwnedItems() const {
    std::vector<std::shared_ptr<ItemDataQXNew>> owned;
    for (const auto& item : Datas) {
        if (item && item->Quantity() > 0) owned.push_back(item);
    }
    return owned;
}

bool ListItemDataQXNew::Owned(const ItemDataQXNew& item) const {
    // HasSameID decides the match, not the pointer, so another object for the same item also
    // counts as owned.
    for (const auto& owned : OwnedItems()) {
        if (owned->HasSameID(item)) return true;
    }
    return false;
}

std::shared_ptr<ItemDataQXNew> ListItemDataQXNew::GetOwnedItem() const {
    auto owned = OwnedItems();
    return owned.empty() ? nullptr : owned.front();
}
