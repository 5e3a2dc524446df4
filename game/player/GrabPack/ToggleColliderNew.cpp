/*
 * A grab spends the toggle, opens its group and waits for the group's callback, which unlocks the
 * next toggle and lets the routine end.
 */
#include "game/player/GrabPack/ToggleColliderNew.h"

#include "engine/input/Input.h"

void ToggleColliderNew::Init() {
    Interactable = true;
    if (TogglerGroupNew* group = groupToggler.Get()) group->SetState(false);
}

void ToggleColliderNew::Start() {
    if (ToggleColliderNew* locked = lockObject.Get()) locked->Lock();
}

void ToggleColliderNew::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::I)) Init();
}

void ToggleColliderNew::Lock() {
    isLocked = true;
    if (TogglerGroupNew* group = lockToggler.Get()) group->SetState(true);
}

void ToggleColliderNew::Unlock() {
    isLocked = false;
    if (TogglerGroupNew* group = lockToggler.Get()) group->SetState(false);
}

engine::Routine ToggleColliderNew::IEOnInteract(GrabArmNew& /*arm*/, engine::RaycastHit /*hit*/) {
    Interactable = false;
    // Reset before Open, so a callback that comes at once is not lost.
    opened_ = false;
    // The callback holds a Ref and checks it, since the toggle may be gone by the time the group
    // has opened.
    engine::Ref<ToggleColliderNew> self(this);
    groupToggler->Open([self] {
        if (ToggleColliderNew* toggle = self.Get()) toggle->OnOpened();
    });
    co_await engine::WaitUntil{[this] { return opened_; }};
}

void ToggleColliderNew::OnOpened() {
    if (ToggleColliderNew* locked = lockObject.Get()) locked->Unlock();
    opened_ = true;
}
