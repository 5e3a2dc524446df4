/*
 * Moves item objects between the hand and the backpack and rebuilds both from saved data. Start
 * subscribes to hand changes and item consumption, then a routine waits for the data and the hand
 * slot before Init spawns the carried objects. Later calls collect, swap or use up items, with the
 * holder saving the hand's ID at each change. An object leaves one storage before it enters the
 * other, so it is not kept by both.
 */
#include "game/player/Item/StorageManagerQXNew.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Datas/ListItemDataQXNew.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "modules/zem/Pool/PoolObjects.h"

CarryType StorageManagerQXNew::CarryingType() const {
    const ItemHolderQXNew* hand = holder.Get();
    const ItemQXNew* item = hand ? hand->HoldingItem() : nullptr;
    return item ? item->CarryType : CarryType::Normal;
}

void StorageManagerQXNew::Init() {
    const DataManagerQXNew* dataManager = DataManagerQXNew::Ins();
    const ListItemDataQXNew* items = dataManager ? dataManager->Items.get() : nullptr;
    // Read before emptying the hand, which clears it.
    const std::string holdingID = items ? items->HoldingID() : std::string();
    holder->ClearItems();
    backpack->ClearItems();
    if (!items) return;
    for (const auto& data : items->OwnedItems()) {
        const ItemQXNew* prefab = data->Prefab ? data->Prefab->Root().GetComponent<ItemQXNew>() : nullptr;
        if (!prefab) {
            engine::Log::Warning(data->ID + ": field \"Prefab\": not a carried item");
            continue;
        }
        // Spawned under this manager for the moment; Hold or AddItem takes it over just below.
        ItemQXNew* item = ZemExtension::PoolObjects::Ins()->Spawn(*prefab, &transform());
        if (data->HasSameID(holdingID))
            holder->Hold(item);
        else
            backpack->AddItem(*item);
    }
    // Tells a saved ID that matches no known item from one that is known but not owned; the second
    // leaves the hand empty without a warning.
    if (!holdingID.empty() && !items->GetData(holdingID)) {
        engine::Log::Warning(std::string("Saved \"") + ListItemDataQXNew::keyHoldingItemKey +
                             "\" names no item: " + holdingID + "; the hand stays empty");
    }
}

void StorageManagerQXNew::Collect(ItemQXNew& item) {
    if (item.Replace) {
        // The hand is emptied into the backpack before Hold, which would otherwise recycle the old
        // item instead of keeping it.
        StoreAllInBackpack();
        holder->Hold(&item);
    } else if (holder->IsHoldingItem()) {
        backpack->Collect(item);
    } else {
        holder->Hold(&item);
    }
}

void StorageManagerQXNew::StoreAllInBackpack() {
    if (!holder->IsHoldingItem()) return;
    backpack->AddItem(*holder->Pop());
}

bool StorageManagerQXNew::HoldIfContain(const ItemDataQXNew& data) {
    if (holder->IsHolding(data)) return true;
    // Searched before the hand is touched, so a failed search changes nothing. With A in hand and
    // B on the back, B is popped, A is stored and B is held; OnChangeHolding is raised twice,
    // first for the emptied hand and then for B.
    ItemQXNew* found = backpack->TryPop(data.ID);
    if (!found) return false;
    StoreAllInBackpack();
    holder->Hold(found);
    return true;
}

bool StorageManagerQXNew::HoldIfContain(const std::vector<std::shared_ptr<ItemDataQXNew>>& datas) {
    for (const auto& data : datas) {
        // Stops at the first match, so the list order is the order of preference, even over an
        // item already in hand that stands later in the list.
        if (data && HoldIfContain(*data)) return true;
    }
    return false;
}

void StorageManagerQXNew::HoldBackPackItem() {
    if (holder->IsHoldingItem()) return;
    // An empty backpack is expected to give null here, which Hold ignores.
    holder->Hold(backpack->PopLast());
}

void StorageManagerQXNew::ConsumeHoldingItem() {
    holder->Consume();
}

ItemQXNew* StorageManagerQXNew::PopHolding() {
    return holder->Pop();
}

bool StorageManagerQXNew::HasItem(const ItemDataQXNew& data) const {
    return holder->IsHolding(data);
}

void StorageManagerQXNew::Attack(BossQXNew& boss) {
    if (ItemQXNew* item = holder->HoldingItem()) item->Attack(boss);
}

void StorageManagerQXNew::SetNewSlot(engine::Transform* handSlot, engine::Transform* backPackSlot) {
    holder->SetNewSlot(handSlot);
    backpack->SetNewSlot(backPackSlot);
}

void StorageManagerQXNew::ClearSlot() {
    holder->ClearSlot();
    backpack->ClearSlot();
}

void StorageManagerQXNew::Start() {
    holder->OnChangeHoldingItem.Subscribe(*this, [this] { OnChangeHolding.Raise(); });
    // The event belongs to the item data type, not to one item, so this hears about units used up
    // outside the hand as well.
    ItemDataQXNew::OnConsume().Subscribe(
        *this, [this](ItemDataQXNew& item, int remaining) { OnConsume(item, remaining); });
    StartRoutine(IEInitWhenReady());
}

void StorageManagerQXNew::OnConsume(const ItemDataQXNew& item, int remaining) {
    // One object stands for every unit: it goes with the last one.
    if (remaining > 0) return;
    if (holder->IsHolding(item))
        holder->ClearItems();
    else
        backpack->Delete(item.ID);
}

engine::Routine StorageManagerQXNew::IEInitWhenReady() {
    // Checked again until everything holds: Init needs the loaded counts, and a hand without its
    // slot would place the item under the holder's own transform.
    co_await engine::WaitUntil{[this] {
        const DataManagerQXNew* data = DataManagerQXNew::Ins();
        return data && data->IsLoaded && holder && holder->HasSlot();
    }};
    Init();
}
