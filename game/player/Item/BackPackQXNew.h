#pragma once
// The stack of items on the player's back, one above the other at distance apart.
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/player/Item/ItemQXNew.h"
#include "game/player/Item/ItemStorageQXNew.h"

class BackPackQXNew : public ItemStorageQXNew {
public:
    static constexpr float jumpTime = 0.4f;    // seconds
    static constexpr float jumpPower = 20;     // arc height
    static constexpr float rotateTime = 0.3f;  // seconds

    float distance = 0;  // height of one item in the stack

    engine::Event<> OnCollectItem;

    const std::vector<engine::Ref<ItemQXNew>>& CollectedItems() const { return collectedItems; }
    bool CanPop() const { return !collectedItems.empty(); }

    // With a buzz and the collect sound: the item jumps onto the top of the stack.
    void Collect(ItemQXNew& item);
    // Onto the top at once, the stack re-laid.
    void AddItem(ItemQXNew& item);
    // Lays item i at the height distance x i; with resetRotation also at its backpack angles
    // and scale.
    void Reorder(bool resetRotation);
    // Null when empty.
    ItemQXNew* PopLast();
    // The first item of that asset ID, taken out (the rest re-stacked); null when absent.
    ItemQXNew* TryPop(std::string_view id);
    // TryPop, and what came out goes back to the pool.
    void Delete(std::string_view id);
    // Every item back to the pool.
    void ClearItems();

    void UpdateSlot() override;

    void Fields(engine::FieldVisitor& v) {
        ItemStorageQXNew::Fields(v);
        v.Field("distance", distance);
    }

private:
    engine::Vector3 StackPosition(const ItemQXNew& item, size_t index) const;

    std::vector<engine::Ref<ItemQXNew>> collectedItems;
};
