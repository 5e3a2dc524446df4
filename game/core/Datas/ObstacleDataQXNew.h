#pragma once
// An obstacle fed with items: its Datas are the items it needs, each once. Which ones it
// has eaten is saved per item.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Datas/ItemDataQXNew.h"
#include "modules/zem/Datas/ListBaseData.h"

class ObstacleDataQXNew : public ZemExtension::ListBaseData<ItemDataQXNew> {
public:
    std::string GetConsumeKey(std::string_view itemID) const;
    bool IsConsumed(std::string_view itemID) const;
    int ConsumedCount() const;
    bool HasNeededItem() const;                                       // some item is still to be eaten
    std::vector<std::shared_ptr<ItemDataQXNew>> NeededItems() const;  // in list order

    // Uses one unit of the item; it counts as eaten only when that succeeds.
    void Consume(ItemDataQXNew& item);
    // Counts the item as eaten without touching any count.
    void Consume(std::string_view itemID);
    void ResetData();  // nothing eaten
};
