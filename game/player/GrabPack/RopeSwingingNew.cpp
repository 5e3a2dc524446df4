/*
 * Picks the grab point on the hand's side of the rope, then closes the hand and swings the player
 * to that point.
 */
#include "game/player/GrabPack/RopeSwingingNew.h"

#include "game/player/Character/PlayerQXNew.h"
#include "game/player/GrabPack/GrabArmNew.h"

void RopeSwingingNew::Prepare(GrabArmNew& arm, const engine::RaycastHit& /*hit*/) {
    const engine::Vector3 hand = transform().InverseTransformPoint(arm.hand->transform().Position());
    actionPoint = hand.z > 0 ? forwardActionPoint : backwardActionPoint;
}

engine::Routine RopeSwingingNew::IEOnInteract(GrabArmNew& arm, engine::RaycastHit /*hit*/) {
    if (GrabHandNew* hand = arm.hand.Get(); hand && hand->Animator())
        hand->Animator()->SwitchState(HandAnimationState::Grab);
    // Waiting here makes the interaction last as long as the swing.
    co_await arm.player->RopeSwing(actionPoint->Position());
}
