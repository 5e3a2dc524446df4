/*
 * Plays an interaction as a routine: stick the hand, run the target's own IEOnInteract, wait, then
 * report and clean up. With finishSoon a second routine runs beside it and reports after its own
 * delay, so the hand can be called back before the interaction ends.
 */
#include "game/player/GrabPack/HandColliderNew.h"

#include "game/player/GrabPack/GrabArmNew.h"
#include "modules/zem/Packages/Audio/AudioManager.h"

void HandColliderNew::OnFinishInteraction(GrabArmNew& arm) {
    GrabHandNew* hand = arm.hand.Get();
    if (!hand) return;
    // The required item is used up by the interaction; without a requirement the hand keeps what
    // it carries.
    if (ItemHolderQXNew* holder = hand->holder.Get(); holder && requireItem) holder->ClearItems();
    hand->UnFollow();
}

void HandColliderNew::Interact(GrabArmNew& arm, engine::RaycastHit hit, std::function<void()> finish) {
    StartRoutine(IEInteract(arm, hit, finish));
    if (finishSoon) StartRoutine(IEFinishSoon(arm, finish));
}

engine::Routine HandColliderNew::IEInteract(engine::Ref<GrabArmNew> arm, engine::RaycastHit hit,
                                            std::function<void()> finish) {
    if (stickHand) {
        GrabHandNew* hand = arm->hand.Get();
        if (hand && actionPoint) hand->Follow(*actionPoint);
    }
    PlaySound(startInteractSound);
    co_await IEOnInteract(*arm, hit);
    co_await engine::WaitForSeconds{timeWaitFinish};
    PlaySound(finishInteractSound);
    // With finishSoon the report belongs to IEFinishSoon; calling it here too would send the hand
    // back twice.
    if (!finishSoon && finish) finish();
    if (GrabArmNew* a = arm.Get()) OnFinishInteraction(*a);
}

engine::Routine HandColliderNew::IEFinishSoon(engine::Ref<GrabArmNew> arm, std::function<void()> finish) {
    co_await engine::WaitForSeconds{timeFinishSoon};
    if (finish) finish();
    if (GrabArmNew* a = arm.Get()) OnFinishInteraction(*a);
}

void HandColliderNew::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (auto* audio = ZemExtension::AudioManager::Ins()) audio->PlaySFX(clip);
}
