// The player's pick-ups of carried items and the attack with the one in hand.
#include "game/player/Character/PlayerQXNew.h"
#include "game/player/Item/CollectFeedback.h"

void PlayerQXNew::PickUp(ItemQXNew& item, const engine::Transform& target, std::function<void()> finish) {
    // When refused, finish is not called.
    if (!CanAction()) return;
    storage->StoreAllInBackpack();
    // The callback holds a Ref instead of the reference: an item that is gone by then reads as
    // null and is skipped, while finish still runs.
    const engine::Ref<ItemQXNew> picked(item);
    Action(ActionType::Item, &target,
           [this, picked, finish = std::move(finish)] {
               if (ItemQXNew* taken = picked.Get()) Collect(*taken);
               if (finish) finish();
           },
           {});
}

void PlayerQXNew::Collect(ItemQXNew& item) {
    PlayCollectFeedback();
    storage->Collect(item);
}

// An attack by a dead player is dropped silently.
void PlayerQXNew::Attack(BossQXNew& boss) {
    if (IsAlive) storage->Attack(boss);
}
