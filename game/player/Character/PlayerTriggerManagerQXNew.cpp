/*
 * Turns collider contacts into one enter and one exit per volume, with repeated stay calls in
 * between. Engine callbacks and the overlap checks made around a move all end in EnterTrigger and
 * ExitTrigger, which use entered_ to turn away duplicates. EnterTrigger also files the stay
 * volumes that Update later calls at its gate's rate. Since the game's callbacks may move the
 * player or destroy a volume, the code copies what it still needs before it calls them.
 */
#include "game/player/Character/PlayerTriggerManagerQXNew.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GamePlay/Map/IPlayerEnterTriggerQXNew.h"
#include "game/core/GamePlay/Map/IPlayerExitTriggerQXNew.h"
#include "game/core/Managers/WorldLoaderQXNew.h"
#include "game/player/Character/PlayerQXNew.h"

namespace {

// Compares addresses, so a reference whose collider is gone never matches.
bool Contains(const std::vector<engine::Ref<engine::Collider>>& colliders, const engine::Collider& collider) {
    return std::any_of(colliders.begin(), colliders.end(),
                       [&](const engine::Ref<engine::Collider>& c) { return c.Get() == &collider; });
}

}  // namespace

void PlayerTriggerManagerQXNew::Start() {
    // Only the stay entries are dropped here; entered_ is kept, so a volume still listed there can
    // get its exit later.
    WorldLoaderQXNew::OnLoadedNewWorld().Subscribe(*this, [this] { Clear(); });
    if (auto* mover = playerMover.Get())
        mover->OnExitPosition.Subscribe(*this, [this] { CheckExitTrigger(); });
}

void PlayerTriggerManagerQXNew::Update() {
    if (!stayCaller.Call()) return;
    // The keys are copied because a stay call may erase or add entries while the loop runs. An
    // entry added during the pass waits for the next one.
    stayKeys_.clear();
    for (const auto& [key, data] : stayingTriggers)
        stayKeys_.push_back(key);
    for (int key : stayKeys_) {
        auto it = stayingTriggers.find(key);
        if (it == stayingTriggers.end()) continue;  // exited by an earlier call
        if (!it->second.IsLive()) {
            // Switched off or destroyed: dropped without an exit; only a new enter brings it back.
            stayingTriggers.erase(it);
            continue;
        }
        // The iterator is not used after this call, which may have erased its entry.
        it->second.Trigger->OnPlayerStay(*player);
    }
}

void PlayerTriggerManagerQXNew::OnTriggerEnter(engine::Collider& other) {
    EnterTrigger(other);
}

void PlayerTriggerManagerQXNew::OnTriggerExit(engine::Collider& other) {
    ExitTrigger(other);
}

void PlayerTriggerManagerQXNew::EnterTrigger(engine::Collider& other) {
    // A destroyed collider can no longer be matched by an exit, so its dead reference is removed
    // here before the list is searched.
    std::erase_if(entered_, [](const engine::Ref<engine::Collider>& c) { return !c; });
    if (IsEntered(other)) return;
    // Recorded before the callback, so that an exit sent while OnPlayerEnter runs finds the volume
    // and is forwarded.
    entered_.emplace_back(&other);
    // The reference and the key are taken first because OnPlayerEnter may destroy the volume; the
    // test below then returns before other is touched again.
    engine::Ref<engine::Collider> volume(&other);
    const int key = other.gameObject().GetInstanceID();
    if (auto* enter = other.gameObject().GetComponent<IPlayerEnterTriggerQXNew>())
        enter->OnPlayerEnter(*player);
    if (!volume || stayingTriggers.contains(key)) return;
    if (auto* stay = other.gameObject().GetComponent<IPlayerStayTriggerQXNew>())
        stayingTriggers.emplace(key, PlayerTriggerData{stay, dynamic_cast<engine::Component*>(stay), volume});
}

void PlayerTriggerManagerQXNew::ExitTrigger(engine::Collider& other) {
    auto it = std::find_if(entered_.begin(), entered_.end(),
                           [&](const engine::Ref<engine::Collider>& c) { return c.Get() == &other; });
    if (it == entered_.end()) return;  // already exited, or never entered
    // Removed before the callback, so an exit for the same collider that arrives during
    // OnPlayerExit is ignored.
    entered_.erase(it);
    engine::Ref<engine::Collider> volume(&other);
    const int key = other.gameObject().GetInstanceID();
    // Looked up before OnPlayerExit, as the object may not outlive that call; the erase afterwards
    // needs only the copied key.
    const bool isStay = other.gameObject().GetComponent<IPlayerStayTriggerQXNew>() != nullptr;
    if (auto* exit = other.gameObject().GetComponent<IPlayerExitTriggerQXNew>()) exit->OnPlayerExit(*player);
    if (isStay) stayingTriggers.erase(key);
}

bool PlayerTriggerManagerQXNew::IsEntered(const engine::Collider& other) const {
    return Contains(entered_, other);
}

void PlayerTriggerManagerQXNew::CheckExitTrigger() {
    // An overlapped volume that was never entered is turned away in ExitTrigger, so it gets no
    // stray exit.
    for (const engine::Ref<engine::Collider>& other : Overlapse()) {
        if (engine::Collider* volume = other.Get()) ExitTrigger(*volume);
    }
    // The capsule's contacts all end when it is switched off, also those the overlap missed
    // (a volume about the feet lies below it).
    const std::vector<engine::Ref<engine::Collider>> rest = entered_;
    for (const engine::Ref<engine::Collider>& other : rest) {
        if (engine::Collider* volume = other.Get()) ExitTrigger(*volume);
    }
    // What may still be listed are references to destroyed colliders, which the loop above
    // skipped.
    entered_.clear();
}

// With A and B overlapped here and B and C at newPosition, A exits now and B is remembered. After
// the move CheckEnterTrigger leaves B alone and enters C. If the player ended up outside B after
// all, B exits then.
void PlayerTriggerManagerQXNew::CheckExitTrigger(engine::Vector3 newPosition) {
    tempOverlape.clear();
    const std::vector<engine::Ref<engine::Collider>> there = Overlapse(newPosition);
    for (const engine::Ref<engine::Collider>& other : Overlapse()) {
        engine::Collider* volume = other.Get();
        if (!volume) continue;
        if (Contains(there, *volume))
            tempOverlape.push_back(other);
        else
            ExitTrigger(*volume);
    }
}

void PlayerTriggerManagerQXNew::CheckEnterTrigger() {
    const std::vector<engine::Ref<engine::Collider>> now = Overlapse();
    // Taken out of the member before any callback runs, so a move started by one of them begins
    // with an empty list.
    const std::vector<engine::Ref<engine::Collider>> remembered = std::move(tempOverlape);
    tempOverlape.clear();
    for (const engine::Ref<engine::Collider>& other : remembered) {
        engine::Collider* volume = other.Get();
        if (volume && !Contains(now, *volume)) ExitTrigger(*volume);
    }
    for (const engine::Ref<engine::Collider>& other : now) {
        engine::Collider* volume = other.Get();
        if (volume && !Contains(remembered, *volume)) EnterTrigger(*volume);
    }
}

std::vector<engine::Ref<engine::Collider>> PlayerTriggerManagerQXNew::Overlapse() const {
    return Overlapse(transform().Position());
}

// The capsule is only measured, not moved, so a destination can be tested before the player gets
// there. controller has to be assigned, as it is dereferenced directly.
std::vector<engine::Ref<engine::Collider>> PlayerTriggerManagerQXNew::Overlapse(
    engine::Vector3 position) const {
    const engine::CharacterController& capsule = *controller;
    const engine::Vector3 center = position + capsule.Center();
    const std::vector<engine::Collider*> found =
        engine::Engine::System<engine::PhysicsWorld>().OverlapCapsule(
            center, center + engine::Vector3{0, capsule.Height(), 0}, capsule.Radius(),
            {engine::LayerMask::All(), engine::QueryTriggerInteraction::Collide});
    std::vector<engine::Ref<engine::Collider>> volumes;
    for (engine::Collider* collider : found) {
        // Only trigger volumes give enters and exits; the capsule and what it stands on do not.
        if (collider->IsTrigger()) volumes.emplace_back(collider);
    }
    return volumes;
}
