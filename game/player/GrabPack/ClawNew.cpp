/*
 * Runs the claw's grab as a chain of callbacks: the body opens, then the hooks, then the picked
 * object is attached to the slot and the body closes.
 */
#include "game/player/GrabPack/ClawNew.h"

void ClawNew::SetState(bool /*isOpen*/) {
    if (TogglerNew* claw = body.Get()) claw->SetState(false);
    if (TogglerGroupNew* hooks = hookToggler.Get()) hooks->SetState(false);
}

void ClawNew::Open(std::function<void()> finish) {
    if (!body || !hookToggler) {
        Report(finish);
        return;
    }
    // The claw may be destroyed between steps, so each callback checks it again; if it is gone,
    // the chain ends without running finish.
    engine::Ref<ClawNew> self(this);
    body->Open([self, finish] {
        ClawNew* claw = self.Get();
        if (!claw || !claw->hookToggler) return;
        claw->hookToggler->Open([self, finish] {
            if (ClawNew* opened = self.Get()) opened->OnHooksOpened(finish);
        });
    });
}

void ClawNew::OnHooksOpened(std::function<void()> finish) {
    if (engine::Transform* picked = pickObject.Get()) picked->SetParent(pickSlot.Get(), true);
    if (TogglerNew* claw = body.Get()) {
        claw->Close(std::move(finish));
    } else {
        Report(finish);
    }
}

std::string_view ClawNew::MissingReference() const {
    if (!body) return "body";
    if (!hookToggler) return "hookToggler";
    return {};
}
