/*
 * Takes the required item from the hand into its own holder and, when the interaction finishes,
 * raises OnActivate for its listeners.
 */
#include "game/player/GrabPack/PowerSourceNew.h"

#include "game/player/GrabPack/GrabArmNew.h"

bool PowerSourceNew::CanInteract(GrabArmNew& arm) {
    const GrabHandNew* hand = arm.hand.Get();
    const ItemHolderQXNew* holder = hand ? hand->holder.Get() : nullptr;
    return !isActivated && requireItem && holder && holder->IsHolding(*requireItem);
}

engine::Routine PowerSourceNew::IEOnInteract(GrabArmNew& arm, engine::RaycastHit /*hit*/) {
    // Set at once, so CanInteract already refuses another hand while this interaction runs.
    isActivated = true;
    GrabHandNew* hand = arm.hand.Get();
    ItemHolderQXNew* holder = hand ? hand->holder.Get() : nullptr;
    if (holder) itemHolder->Hold(holder->Pop());
    co_await engine::NextFrame{};
}

void PowerSourceNew::OnFinishInteraction(GrabArmNew& arm) {
    HandColliderNew::OnFinishInteraction(arm);
    // With finishSoon this is raised twice, so listeners must bear a repeat.
    OnActivate.Raise();
}
