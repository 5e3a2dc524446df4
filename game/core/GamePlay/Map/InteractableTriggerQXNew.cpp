/*
 * Keeps one list, detectedObjects, which the physics callbacks fill and thin out and the queries
 * read. Entries are Refs, so an object destroyed inside the volume stays listed as null, and each
 * query tests Get() before using it. Start connects the list to the removal, world and death
 * events, so it also changes without a physics exit.
 */
#include "game/core/GamePlay/Map/InteractableTriggerQXNew.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "game/core/Managers/WorldLoaderQXNew.h"
#include "game/player/Character/PlayerQXNew.h"

// Function-local static: it exists from the first call on, whichever sensor or sender comes first,
// and all sensors share it.
engine::Event<InteractableObjectQXNew&>& InteractableTriggerQXNew::OnRemoveObj() {
    static engine::Event<InteractableObjectQXNew&> event;
    return event;
}

void InteractableTriggerQXNew::OnTriggerEnter(engine::Collider& other) {
    InteractableObjectQXNew* obj = other.gameObject().GetComponent<InteractableObjectQXNew>();
    if (!obj) return;
    // An object already listed, for instance through a second collider, is not added again.
    if (std::find(detectedObjects.begin(), detectedObjects.end(), obj) == detectedObjects.end()) AddObj(*obj);
}

void InteractableTriggerQXNew::OnTriggerExit(engine::Collider& other) {
    if (InteractableObjectQXNew* obj = other.gameObject().GetComponent<InteractableObjectQXNew>())
        RemoveObj(*obj);
}

void InteractableTriggerQXNew::RemoveObj(InteractableObjectQXNew& obj) {
    // Compares by identity and does nothing when the object is not listed, so an exit after
    // InteractableItem took it out is harmless.
    std::erase(detectedObjects, &obj);
}

void InteractableTriggerQXNew::AddObj(InteractableObjectQXNew& obj) {
    detectedObjects.emplace_back(obj);
}

bool InteractableTriggerQXNew::HasObject() const {
    return std::any_of(detectedObjects.begin(), detectedObjects.end(),
                       [](const engine::Ref<InteractableObjectQXNew>& obj) { return obj.Get() != nullptr; });
}

std::vector<InteractableObjectQXNew*> InteractableTriggerQXNew::GetInteractable() const {
    std::vector<InteractableObjectQXNew*> usable;
    for (const engine::Ref<InteractableObjectQXNew>& entry : detectedObjects) {
        InteractableObjectQXNew* obj = entry.Get();
        if (obj && obj->interactable()) usable.push_back(obj);
    }
    return usable;
}

InteractableObjectQXNew* InteractableTriggerQXNew::GetNearestObject() const {
    const engine::Vector3 here = transform().Position();
    InteractableObjectQXNew* nearest = nullptr;
    float nearestDistance = 0;
    for (InteractableObjectQXNew* obj : GetInteractable()) {
        const float distance = engine::Vec3::Distance(here, obj->transform().Position());
        // The first candidate is taken whatever its distance, so the starting 0 is never compared.
        // The strict test keeps the earlier of equals: distances 4, 2, 2 give the second object.
        if (!nearest || distance < nearestDistance) {
            nearest = obj;
            nearestDistance = distance;
        }
    }
    return nearest;
}

InteractableObjectQXNew* InteractableTriggerQXNew::InteractableItem() {
    InteractableObjectQXNew* chosen = nullptr;
    for (const engine::Ref<InteractableObjectQXNew>& entry : detectedObjects) {
        InteractableObjectQXNew* obj = entry.Get();
        // Each match overwrites the one before: with A, B and C listed and C's item at quantity 0,
        // B is chosen.
        if (obj && (!obj->RequireItem || obj->RequireItem->Quantity() >= 1)) chosen = obj;
    }
    // Removed only after the loop, since erasing inside it would invalidate the iterators.
    if (chosen) RemoveObj(*chosen);
    return chosen;
}

void InteractableTriggerQXNew::Clear() {
    detectedObjects.clear();
}

void InteractableTriggerQXNew::OnWorldLoaded(const std::shared_ptr<WorldDataQXNew>& /*world*/) {
    Clear();
}

void InteractableTriggerQXNew::Start() {
    // Owner-bound: a sensor that goes away with its player leaves no dangling handler behind.
    OnRemoveObj().Subscribe(*this, [this](InteractableObjectQXNew& obj) { RemoveObj(obj); });
    WorldLoaderQXNew::OnLoadedNewWorld().Subscribe(*this, [this] { Clear(); });
    PlayerQXNew::OnDead().Subscribe(*this, [this] { Clear(); });
}
