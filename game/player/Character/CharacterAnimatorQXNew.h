#pragma once
// Drives a humanoid's skeletal animator through its named parameters and hears the clip
// events that start and end an action. Sits on the skin model's object beside the animator
// and the animation-event relay. Triggers are exclusive: setting one resets the others, so only
// the latest is pending. An action blocks state-change, landing and jump animations until its
// clip's "Action" event; the state asked for next is then applied even if it is the current one.
//
// A controller lacking any of the twelve parameters is logged at creation, naming the asset.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/Datas/VehicleType.h"
#include "game/player/Character/ActionType.h"
#include "game/player/Character/AnimationState.h"
#include "game/player/Character/CarryType.h"
#include "game/player/Character/LandingType.h"
#include "modules/zem/Animations/AnimationEventTrigger.h"

class CharacterAnimatorQXNew : public engine::Behaviour {
public:
    static constexpr float changeMoveSpeed = 5;  // "MoveSpeed" smoothing rate per second

    AnimationState CurrentState() const { return currentState_; }
    CarryType CarryingType() const { return carryingType_; }
    bool IsDoingAction() const { return isDoingAction_; }
    ActionType ActioningType() const { return actioningType_; }  // of the running or last action
    float MoveSpeed() const { return moveSpeed_; }
    engine::Animator* Animator() const { return animator_.Get(); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void SetState(AnimationState state);
    // Sets "State"; fires "ChangeState" unless an action runs.
    void SwitchState(AnimationState state);
    // Only a new state, or any state right after an action ended.
    void ChangeState(AnimationState state);
    void SetTrigger(int id);
    void Landing(LandingType type);
    void Jump();
    void Climb();
    // Nothing while an action runs. onStart runs on the clip's "StartAction" event, callback on
    // its "Action" event, which ends the action.
    void Action(ActionType type, std::function<void()> onStart, std::function<void()> callback);
    void ChangeVehicle(VehicleType type);
    void ChangeCarryType(CarryType type);
    void SetAttackComb(int comb);
    void SetMoveSpeed(float speed) { targetMoveSpeed_ = speed; }
    void SetSpeed(float speed);
    // Real-time playback for screens shown while the game is paused.
    void SetUnscale(bool unscale);

private:
    struct ParameterIds {
        int moveSpeed = 0, state = 0, changeState = 0, landing = 0, landingType = 0, vehicleType = 0,
            jump = 0, climb = 0, action = 0, actionType = 0, carryType = 0, attackType = 0;
    };

    void CheckParameters() const;
    void OnStartActionEvent();
    void OnActionEvent();
    bool BlocksJumpAndLanding() const { return isDoingAction_ || carryingType_ != CarryType::Normal; }

    engine::Ref<engine::Animator> animator_;
    engine::Ref<ZemExtension::AnimationEventTrigger> eventTrigger_;
    engine::EventToken startActionToken_;
    engine::EventToken actionToken_;
    AnimationState currentState_ = AnimationState::Idle;
    CarryType carryingType_ = CarryType::Normal;
    float moveSpeed_ = 0;
    float targetMoveSpeed_ = 0;
    ParameterIds ids_;
    std::function<void()> OnActionTriggered;
    std::function<void()> OnStartActionTriggered;
    ActionType actioningType_ = ActionType::Attack;
    bool isDoingAction_ = false;
    bool renewState_ = false;
};
