/*
 * Runs the shared steps of using an object and leaves the specific reaction to the subclass
 * through BeInteract and Init. The saved flag links the two: Interact sets it, and Start hands it
 * to Init through ResetStates.
 */
#include "game/core/GamePlay/Map/InteractableObjectQXNew.h"

#include "modules/zem/Common/ListExtension.h"
#include "modules/zem/Packages/Audio/AudioManager.h"
#include "modules/zem/Pool/PoolObjects.h"

bool InteractableObjectQXNew::interactable() const {
    const engine::Collider* collider = mainCollider.Get();
    // An object without a collider is never interactable.
    return collider && collider->Enabled();
}

void InteractableObjectQXNew::SetInteractable(bool value) {
    if (engine::Collider* collider = mainCollider.Get()) collider->SetEnabled(value);
}

void InteractableObjectQXNew::Interact(PlayerQXNew& player) {
    if (data) data->SetIsInteracted(true);
    BeInteract(player);
    if (RequireItem) RequireItem->Consume(1);
    if (engine::ParticleSystem* particles = effect.Get()) particles->Play();
    if (const ZemExtension::RecyclableObject* prefab = recylableEffect.Get()) {
        // Without an action point the effect appears at the object's own position.
        const engine::Transform* point = ActionPoint.Get();
        ZemExtension::PoolObjects::Ins()->Spawn(*prefab, point ? point->Position() : transform().Position());
    }
    // Leaves before a random element is picked from an empty list.
    if (interactSounds.empty()) return;
    if (auto* audio = ZemExtension::AudioManager::Ins())
        audio->PlaySFX(ZemExtension::ListExtension::RandomElement(interactSounds));
}

void InteractableObjectQXNew::ResetStates() {
    Init(data ? data->IsInteracted() : false);
}

void InteractableObjectQXNew::Start() {
    ResetStates();
}

void InteractableObjectQXNew::LateUpdate() {
    if (engine::GameObject* mark = selection.Get()) mark->SetActive(IsSelected);
    // Cleared after use, so the mark goes off in the next LateUpdate unless the flag is set again
    // before it.
    IsSelected = false;
}
