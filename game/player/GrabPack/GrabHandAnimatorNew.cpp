/*
 * Keeps the hand's state and passes it to the animator as an integer and a trigger, through an
 * animator looked up once in Awake.
 */
#include "game/player/GrabPack/GrabHandAnimatorNew.h"

#include "engine/core/GameObject.h"

void GrabHandAnimatorNew::Awake() {
    animator_ = GetComponent<engine::Animator>();
}

// The state goes in before the trigger, so the transition it fires reads the new value: Grab sends
// 3, then "ChangeState".
void GrabHandAnimatorNew::SwitchState(HandAnimationState state) {
    SetState(state);
    SetTrigger("ChangeState");
}

void GrabHandAnimatorNew::Back() {
    SetState(HandAnimationState::Idle);
    SetTrigger("Back");
}

void GrabHandAnimatorNew::SetState(HandAnimationState state) {
    currentState_ = state;
    if (engine::Animator* animator = animator_.Get()) animator->SetInteger("State", static_cast<int>(state));
}

void GrabHandAnimatorNew::SetTrigger(std::string_view trigger) {
    if (engine::Animator* animator = animator_.Get()) animator->SetTrigger(trigger);
}
