#pragma once
// Holds one item: the player's hand, a grab hand, a power socket. Every holder saves the ID
// of the item it takes under the one "holding_item_id" and empties it when emptied, so the
// last take by any holder is what a restart puts in the player's hand.
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/core/Datas/ItemDataQXNew.h"
#include "game/player/Item/ItemQXNew.h"
#include "game/player/Item/ItemStorageQXNew.h"

class ItemHolderQXNew : public ItemStorageQXNew {
public:
    bool resetTransform = false;  // take items at a neutral pose instead of the hold pose

    engine::Event<> OnChangeHoldingItem;

    ItemQXNew* HoldingItem() const { return holdingItem.Get(); }
    bool IsHoldingItem() const { return HoldingItem() != nullptr; }
    // Holding an item of that asset's ID.
    bool IsHolding(const ItemDataQXNew& data) const;

    // Nothing for none. An item already held is recycled first: its saved count is untouched.
    void Hold(ItemQXNew* item);
    // The held item goes back to the pool.
    void ClearItems();
    // Hands the held item out (null when none) without recycling it.
    ItemQXNew* Pop();
    // One unit of the held item; at a count of 0 the item goes.
    void Consume();

    void UpdateSlot() override;

    void Fields(engine::FieldVisitor& v) {
        ItemStorageQXNew::Fields(v);
        v.Field("resetTransform", resetTransform);
    }

private:
    void Emptied();

    engine::Ref<ItemQXNew> holdingItem;
};
