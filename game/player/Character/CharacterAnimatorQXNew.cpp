/*
 * Feeds the animator's parameters and turns clip events back into game callbacks. Callers set a
 * state or ask for a one-shot such as a jump or an action; integers are written before the
 * trigger, so the transition it starts reads fresh values. Action() raises a busy flag that
 * OnActionEvent or OnEnable lowers, and while it is up state changes are stored in "State" without
 * firing. Awake must run first, since it fills the ids and registers the events.
 */
#include "game/player/Character/CharacterAnimatorQXNew.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace {

// The same names are hashed in Awake; this list serves the check alone, so a new parameter belongs
// in both places.
constexpr std::array<std::string_view, 12> kParameterNames = {
    "MoveSpeed", "State", "ChangeState", "Landing",    "LandingType", "VehicleType",
    "Jump",      "Climb", "Action",      "ActionType", "CarryType",   "AttackType"};

}  // namespace

void CharacterAnimatorQXNew::Awake() {
    animator_ = GetComponent<engine::Animator>();
    eventTrigger_ = GetComponent<ZemExtension::AnimationEventTrigger>();
    // The fields are filled by position and are all ints, so this order must match ParameterIds; a
    // swap would compile and drive the wrong parameter.
    ids_ = {engine::Animator::StringToHash("MoveSpeed"),   engine::Animator::StringToHash("State"),
            engine::Animator::StringToHash("ChangeState"), engine::Animator::StringToHash("Landing"),
            engine::Animator::StringToHash("LandingType"), engine::Animator::StringToHash("VehicleType"),
            engine::Animator::StringToHash("Jump"),        engine::Animator::StringToHash("Climb"),
            engine::Animator::StringToHash("Action"),      engine::Animator::StringToHash("ActionType"),
            engine::Animator::StringToHash("CarryType"),   engine::Animator::StringToHash("AttackType")};
    CheckParameters();
    if (eventTrigger_) {
        // The handlers capture this, so OnDestroy has to unregister both tokens before the object
        // goes away.
        startActionToken_ = eventTrigger_->RegisterEvent("StartAction", [this] { OnStartActionEvent(); });
        actionToken_ = eventTrigger_->RegisterEvent("Action", [this] { OnActionEvent(); });
    } else {
        engine::Log::Error(DebugName() + ": field \"eventTrigger\": missing");
    }
}

void CharacterAnimatorQXNew::CheckParameters() const {
    if (!animator_ || !animator_->Controller()) {
        engine::Log::Error(DebugName() + ": field \"animator\": no animator controller");
        return;
    }
    // One error per absent parameter, and the loop goes on, so a single run lists them all.
    const engine::AnimatorController& controller = *animator_->Controller();
    const std::string asset = controller.Path().empty() ? DebugName() : controller.Path();
    for (std::string_view name : kParameterNames) {
        if (controller.ParameterIndex(engine::Animator::StringToHash(name)) < 0)
            engine::Log::Error(asset + ": parameter \"" + std::string(name) + "\": missing");
    }
}

void CharacterAnimatorQXNew::OnEnable() {
    // An action cut off by a switch-off must not block the character for good.
    isDoingAction_ = false;
}

void CharacterAnimatorQXNew::OnDestroy() {
    if (!eventTrigger_) return;
    eventTrigger_->UnregisterEvent("StartAction", startActionToken_);
    eventTrigger_->UnregisterEvent("Action", actionToken_);
}

// Closes a fixed share of the remaining gap each frame. At 0.02 s the share is 0.02 * 5 = 0.1, so
// from 0 towards 1 the speed reads 0.1, then 0.19. The clamp makes a frame of 0.2 s or longer land
// on the target instead of passing it.
void CharacterAnimatorQXNew::Update() {
    // The delta follows the animator's own clock, so the blend keeps moving in real-time mode
    // while game time stands still.
    const bool unscaled = animator_ && animator_->UpdateMode() == engine::AnimatorUpdateMode::UnscaledTime;
    const float dt = unscaled ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    moveSpeed_ += (targetMoveSpeed_ - moveSpeed_) * engine::Mathf::Clamp01(dt * changeMoveSpeed);
    if (animator_) animator_->SetFloat(ids_.moveSpeed, moveSpeed_);
}

void CharacterAnimatorQXNew::SetState(AnimationState state) {
    currentState_ = state;
    if (animator_) animator_->SetInteger(ids_.state, static_cast<int>(state));
}

void CharacterAnimatorQXNew::SwitchState(AnimationState state) {
    SetState(state);
    // SetTrigger would reset a pending "Action" trigger, so during an action only the integer
    // changes.
    if (!isDoingAction_) SetTrigger(ids_.changeState);
}

// Safe to call every frame with the same state: repeats return early and do not restart the clip.
// After an action, ChangeState(Idle) passes once although Idle is already current, and the next
// such call returns.
void CharacterAnimatorQXNew::ChangeState(AnimationState state) {
    if (!renewState_ && state == currentState_) return;
    renewState_ = false;
    SwitchState(state);
}

// A trigger added to the controller must join this list, or it could stay pending beside a newer
// one.
void CharacterAnimatorQXNew::SetTrigger(int id) {
    if (!animator_) return;
    for (int trigger : {ids_.landing, ids_.changeState, ids_.jump, ids_.climb, ids_.action})
        animator_->ResetTrigger(trigger);
    animator_->SetTrigger(id);
}

void CharacterAnimatorQXNew::Landing(LandingType type) {
    // Leaves before touching the state, so a refused landing keeps currentState_ as it was.
    if (BlocksJumpAndLanding()) return;
    SetState(AnimationState::Idle);
    if (animator_) animator_->SetInteger(ids_.landingType, static_cast<int>(type));
    SetTrigger(ids_.landing);
}

void CharacterAnimatorQXNew::Jump() {
    if (BlocksJumpAndLanding()) return;
    // With Falling already current, a later ChangeState(Falling) in the air does nothing and so
    // does not cut the jump clip.
    SetState(AnimationState::Falling);
    SetTrigger(ids_.jump);
}

// Unlike Jump and Landing, this is blocked neither by an action nor by a carried item, and it
// leaves "State" alone.
void CharacterAnimatorQXNew::Climb() {
    SetTrigger(ids_.climb);
}

void CharacterAnimatorQXNew::Action(ActionType type, std::function<void()> onStart,
                                    std::function<void()> callback) {
    // A refused call drops its callbacks; those of the running action stay in place.
    if (isDoingAction_) return;
    actioningType_ = type;
    OnStartActionTriggered = std::move(onStart);
    OnActionTriggered = std::move(callback);
    if (animator_) animator_->SetInteger(ids_.actionType, static_cast<int>(type));
    SetTrigger(ids_.action);
    isDoingAction_ = true;
}

void CharacterAnimatorQXNew::OnStartActionEvent() {
    if (OnStartActionTriggered) OnStartActionTriggered();
}

void CharacterAnimatorQXNew::OnActionEvent() {
    // Runs while the busy flag is still up, so an Action() made from inside the callback is
    // refused and cannot replace the function being executed.
    if (OnActionTriggered) OnActionTriggered();
    isDoingAction_ = false;
    // Written without a trigger; renewState_ lets the next ChangeState fire whatever state it
    // names.
    SetState(AnimationState::Idle);
    renewState_ = true;
}

// Fires the current state again so that the controller can pick that state's clip for the new
// vehicle.
void CharacterAnimatorQXNew::ChangeVehicle(VehicleType type) {
    if (animator_) animator_->SetInteger(ids_.vehicleType, static_cast<int>(type));
    SwitchState(currentState_);
}

void CharacterAnimatorQXNew::ChangeCarryType(CarryType type) {
    carryingType_ = type;
    if (animator_) animator_->SetInteger(ids_.carryType, static_cast<int>(type));
    SwitchState(currentState_);
}

void CharacterAnimatorQXNew::SetAttackComb(int comb) {
    if (animator_) animator_->SetInteger(ids_.attackType, comb);
}

void CharacterAnimatorQXNew::SetSpeed(float speed) {
    if (animator_) animator_->SetSpeed(speed);
}

void CharacterAnimatorQXNew::SetUnscale(bool unscale) {
    if (!animator_) return;
    animator_->SetUpdateMode(unscale ? engine::AnimatorUpdateMode::UnscaledTime
                                     : engine::AnimatorUpdateMode::Normal);
}
