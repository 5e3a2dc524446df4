#pragma once
// The player's hand and backpack. The hand takes what is collected while it is free, the
// back stacks the rest; an item asked for is swapped from the back into the hand. Each
// carried object stands for every unit of its item: it goes only when the count is used up.
// Once the data manager has loaded and the hand has its slot, the saved counts and
// "holding_item_id" rebuild what is carried.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/core/Datas/ItemDataQXNew.h"
#include "game/player/Character/CarryType.h"
#include "game/player/Item/BackPackQXNew.h"
#include "game/player/Item/ItemHolderQXNew.h"
#include "game/player/Item/ItemQXNew.h"

class StorageManagerQXNew : public engine::Behaviour {
public:
    engine::Ref<BackPackQXNew> backpack;
    engine::Ref<ItemHolderQXNew> holder;

    engine::Event<> OnChangeHolding;  // the hand took or lost an item

    // The held item's; Normal when empty-handed.
    ::CarryType CarryingType() const;

    // Both storages emptied, then one object per owned item: the saved hand item in hand,
    // the others stacked in list order.
    void Init();
    // A Replace item puts everything on the back and goes in hand; otherwise a busy hand
    // sends the item onto the back.
    void Collect(ItemQXNew& item);
    void StoreAllInBackpack();
    // True when the hand has that item now, swapped from the back if needed.
    bool HoldIfContain(const ItemDataQXNew& data);
    // The first of the list that HoldIfContain finds.
    bool HoldIfContain(const std::vector<std::shared_ptr<ItemDataQXNew>>& datas);
    // Empty-handed: the top of the stack goes in hand.
    void HoldBackPackItem();
    void ConsumeHoldingItem();
    ItemQXNew* PopHolding();
    // In hand only; the back is not searched.
    bool HasItem(const ItemDataQXNew& data) const;
    void Attack(BossQXNew& boss);
    // The skin model's slots, or none while it changes.
    void SetNewSlot(engine::Transform* handSlot, engine::Transform* backPackSlot);
    void ClearSlot();

    void Start() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("backpack", backpack);
        v.Field("holder", holder);
    }

private:
    void OnConsume(const ItemDataQXNew& item, int remaining);
    engine::Routine IEInitWhenReady();
};
