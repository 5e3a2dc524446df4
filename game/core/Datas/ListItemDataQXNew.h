#pragma once
// Every item of the game, and the saved ID of the one in hand.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Datas/ItemDataQXNew.h"
#include "modules/zem/Datas/ListBaseData.h"

class ListItemDataQXNew : public ZemExtension::ListBaseData<ItemDataQXNew> {
public:
    static constexpr const char* keyHoldingItemKey = "holding_item_id";

    std::string HoldingID() const;  // empty when nothing is in hand
    void SetHoldingID(std::string_view id);
    // Null when nothing is in hand or the ID is not in the list.
    std::shared_ptr<ItemDataQXNew> HoldingData() const;

    // The items with a saved count above 0, in list order (an unlimited item with no count
    // is not among them).
    std::vector<std::shared_ptr<ItemDataQXNew>> OwnedItems() const;
    bool Owned(const ItemDataQXNew& item) const;
    std::shared_ptr<ItemDataQXNew> GetOwnedItem() const;  // null when none is owned
};
