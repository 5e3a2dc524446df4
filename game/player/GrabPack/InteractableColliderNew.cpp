/*
 * Passes a grab on to a level object as the player's own use of it, after checking that the object
 * is willing and, if required, that the hand is charged.
 */
#include "game/player/GrabPack/InteractableColliderNew.h"

#include "game/player/Character/PlayerQXNew.h"
#include "game/player/GrabPack/GrabArmNew.h"

bool InteractableColliderNew::CanInteract(GrabArmNew& arm) {
    const InteractableObjectQXNew* object = interactableObject.Get();
    if (!object || !object->interactable()) return false;
    if (!requireElectric) return true;
    const GrabHandNew* hand = arm.hand.Get();
    return hand && hand->ElectricActivated();
}

engine::Routine InteractableColliderNew::IEOnInteract(GrabArmNew& arm, engine::RaycastHit /*hit*/) {
    GrabHandNew* hand = arm.hand.Get();
    // Spent before Interact, so the object's reaction runs after the discharge.
    if (requireElectric && hand) hand->OffElectric();
    interactableObject->Interact(*arm.player);
    co_await engine::NextFrame{};
}
