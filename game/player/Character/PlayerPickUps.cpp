// The player's collecting of carried items and the attack with the one in hand.
#include "game/player/Character/PlayerQXNew.h"
#include "game/player/Item/CollectFeedback.h"

void PlayerQXNew::Collect(ItemQXNew& item) {
    PlayCollectFeedback();
    storage->Collect(item);
}

void PlayerQXNew::Attack(BossQXNew& boss) {
    if (IsAlive) storage->Attack(boss);
}
