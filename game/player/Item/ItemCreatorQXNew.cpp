#include "game/player/Item/ItemCreatorQXNew.h"

#include "engine/core/Log.h"
#include "game/player/Character/PlayerQXNew.h"
#include "modules/zem/Pool/PoolObjects.h"

void ItemCreatorQXNew::Start() {
    ChestItemQXNew::Start();
    isCollected = lockData && lockData->IsUnlocked();
    ToggleGuide(!isCollected);
    if (isCollected) return;
    const ItemQXNew* prefab =
        itemData && itemData->Prefab ? itemData->Prefab->Root().GetComponent<ItemQXNew>() : nullptr;
    if (!prefab) {
        engine::Log::Warning(DebugName() + ": field \"itemData\": no carried item to lay out");
        return;
    }
    ItemQXNew* item = ZemExtension::PoolObjects::Ins()->Spawn(*prefab, &transform());
    item->Free(&transform());
    createdItem = item;
}

void ItemCreatorQXNew::OnPlayerStay(PlayerQXNew& player) {
    if (!isActivated || isCollected || (lockData && lockData->IsUnlocked())) return;
    ItemQXNew* item = createdItem.Get();
    if (!item) return;
    if (needCollectAction) {
        const engine::Ref<ItemCreatorQXNew> self(this);
        player.PickUp(*item, transform(), [self] {
            if (ItemCreatorQXNew* spot = self.Get()) spot->OnCollect();
        });
        return;
    }
    player.Collect(*item);
    OnCollect();
}

void ItemCreatorQXNew::OnCollect() {
    // Counted once: a pick-up action may end after a grab hand took the item, or twice over.
    if (isCollected) return;
    isCollected = true;
    if (lockData) lockData->Unlock();
    // The carried object stands for this unit: counted, Init brings it back after a restart.
    if (itemData) itemData->Collect(transform().Position(), 1);
    ToggleGuide(false);
}

void ItemCreatorQXNew::ToggleGuide(bool value) {
    if (engine::GameObject* pointer = guide.Get()) pointer->SetActive(value);
}
