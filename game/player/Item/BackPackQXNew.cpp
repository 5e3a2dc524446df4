/*
 * Keeps the carried items in a list whose order is the stack's order, bottom first. An item's
 * index gives its height, so taking one from the middle means laying the rest again, while taking
 * the last does not. Collect animates an item in, and AddItem places it directly.
 */
#include "game/player/Item/BackPackQXNew.h"

#include "game/player/Item/CollectFeedback.h"

engine::Vector3 BackPackQXNew::StackPosition(const ItemQXNew& item, size_t index) const {
    const engine::Vector3 pose = item.backPackConfig.Position;
    // The height comes from the index, not from the configured y: with distance 0.3, index 2 sits
    // at 0.6.
    return {pose.x, distance * static_cast<float>(index), pose.z};
}

void BackPackQXNew::Collect(ItemQXNew& item) {
    PlayCollectFeedback();
    OnCollectItem.Raise();
    item.transform().SetParent(&Slot(), true);
    item.transform().SetLocalScale(item.backPackConfig.Scale);
    // Read before the item is appended, so the size is the index it is about to get.
    const engine::Vector3 target = StackPosition(item, collectedItems.size());
    if (MovingCTransformQXNew* mover = item.Mover.Get()) {
        mover->LocalJump(target, jumpTime, jumpPower);
        mover->LocalRotate(item.backPackConfig.Angle, rotateTime);
    } else {
        item.transform().SetLocalPosition(target);
        item.transform().SetLocalEulerAngles(item.backPackConfig.Angle);
    }
    collectedItems.emplace_back(item);
}

void BackPackQXNew::AddItem(ItemQXNew& item) {
    item.transform().SetParent(&Slot(), false);
    collectedItems.emplace_back(item);
    Reorder(true);
}

void BackPackQXNew::Reorder(bool resetRotation) {
    for (size_t i = 0; i < collectedItems.size(); ++i) {
        ItemQXNew* item = collectedItems[i].Get();
        // An item that is gone still holds its index, so its place stays as a gap.
        if (!item) continue;
        item->transform().SetLocalPosition(StackPosition(*item, i));
        if (!resetRotation) continue;
        item->transform().SetLocalEulerAngles(item->backPackConfig.Angle);
        item->transform().SetLocalScale(item->backPackConfig.Scale);
    }
}

ItemQXNew* BackPackQXNew::PopLast() {
    if (collectedItems.empty()) return nullptr;
    ItemQXNew* item = collectedItems.back().Get();
    collectedItems.pop_back();
    return item;
}

ItemQXNew* BackPackQXNew::TryPop(std::string_view id) {
    for (auto it = collectedItems.begin(); it != collectedItems.end(); ++it) {
        ItemQXNew* item = it->Get();
        if (!item || !item->Data || !item->Data->HasSameID(id)) continue;
        // The erase invalidates the iterator, so the loop must be left here.
        collectedItems.erase(it);
        // The items above only move down a place; their angles and scale stay as they are.
        Reorder(false);
        return item;
    }
    return nullptr;
}

void BackPackQXNew::Delete(std::string_view id) {
    if (ItemQXNew* item = TryPop(id)) item->Recycle();
}

void BackPackQXNew::ClearItems() {
    for (const auto& ref : collectedItems) {
        if (ItemQXNew* item = ref.Get()) item->Recycle();
    }
    collectedItems.clear();
}

void BackPackQXNew::UpdateSlot() {
    for (const auto& ref : collectedItems) {
        if (ItemQXNew* item = ref.Get()) item->transform().SetParent(&Slot(), false);
    }
    Reorder(true);
}
