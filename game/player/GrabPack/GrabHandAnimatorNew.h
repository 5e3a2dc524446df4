#pragma once
// Drives the grab hand's skeletal animator through "State" and its two triggers. Works without
// an animator on the object (the state is still kept), so a plain hand can be fired.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/player/GrabPack/HandAnimationState.h"

class GrabHandAnimatorNew : public engine::Behaviour {
public:
    HandAnimationState CurrentState() const { return currentState_; }

    void Awake() override;

    // "State" and the trigger "ChangeState".
    void SwitchState(HandAnimationState state);
    // Back to Idle with the trigger "Back".
    void Back();
    void SetState(HandAnimationState state);
    void SetTrigger(std::string_view trigger);

private:
    engine::Ref<engine::Animator> animator_;
    HandAnimationState currentState_ = HandAnimationState::Idle;
};
