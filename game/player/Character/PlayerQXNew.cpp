/*
 * Drives the player from input to movement, landing, climbing, rope swings and animation. Awake
 * checks the required parts and subscribes to the joystick, touch panel, data, mover and graphic
 * events; if a part is missing, partsMissing_ makes Update do nothing. Stick input arrives by
 * event and sets the mover's velocity, while Update reads the buttons, runs the ground checks and
 * then moves and animates. Landing and climbing come back as mover events. The static events at
 * the top let other code listen or send boosts without holding a player.
 */
#include "game/player/Character/PlayerQXNew.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GamePlay/LevelNew.h"
#include "game/core/GamePlay/Map/IGroundObjectQXNew.h"
#include "game/core/GamePlay/Map/InteractableTriggerQXNew.h"
#include "game/core/Managers/AppRemoteDatasQXNew.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "game/player/Input/InputManagerQXNew.h"
#include "game/screens/HUD/UITouchPanelQXNew.h"
#include "modules/zem/Common/CastExtension.h"
#include "modules/zem/Common/ListExtension.h"
#include "modules/zem/Joystick/ControlPositionJoyStick.h"
#include "modules/zem/Packages/Audio/AudioManager.h"
#include "modules/zem/Prefs/Vibrator.h"

using engine::Vector3;

namespace {

constexpr float kDeadGroundFallVelocity = -5;
constexpr float kRopeWallGap = 0.5f;  // kept beyond the capsule's radius
constexpr float kLevelSoundMinSeconds = 20;
constexpr float kLevelSoundMaxSeconds = 25;

// The member pointer picks which flag of the binding to read. Without an input manager each
// binding reads as not pressed.
bool Pressed(std::string_view binding, bool InputData::*flag) {
    InputManagerQXNew* input = InputManagerQXNew::Ins();
    return input && input->GetInputData(binding).*flag;
}

}  // namespace

// Here and below, a function-local static is built on first use, so a subscriber cannot meet an
// event that is not yet constructed. One instance serves the whole program.
engine::Event<>& PlayerQXNew::OnMove() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& PlayerQXNew::OnJump() {
    static engine::Event<> event;
    return event;
}

engine::Event<int>& PlayerQXNew::OnUpdateJumpCount() {
    static engine::Event<int> event;
    return event;
}

engine::Event<>& PlayerQXNew::OnHitTrapGround() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& PlayerQXNew::OnDead() {
    static engine::Event<> event;
    return event;
}

engine::Event<const BigMoneyNew&, const BigMoneyNew&>& PlayerQXNew::OnChangeStats() {
    static engine::Event<const BigMoneyNew&, const BigMoneyNew&> event;
    return event;
}

engine::Event<bool>& PlayerQXNew::OnBoostSpeed() {
    static engine::Event<bool> event;
    return event;
}

engine::Event<bool>& PlayerQXNew::OnBoostDamage() {
    static engine::Event<bool> event;
    return event;
}

engine::Event<bool>& PlayerQXNew::OnBoostDefense() {
    static engine::Event<bool> event;
    return event;
}

engine::Event<bool>& PlayerQXNew::OnBoostEXP() {
    static engine::Event<bool> event;
    return event;
}

// Goes on after a failure, so a single run logs each missing field instead of only the first.
bool PlayerQXNew::HasEveryPart() const {
    bool complete = true;
    const auto require = [&](bool present, const char* field) {
        if (present) return;
        engine::Log::Error(DebugName() + ": field \"" + field + "\": missing");
        complete = false;
    };
    require(configs != nullptr, "configs");
    require(static_cast<bool>(_mcamera), "_mcamera");
    require(static_cast<bool>(graphic), "graphic");
    require(static_cast<bool>(mover), "mover");
    require(static_cast<bool>(rotator), "rotator");
    require(static_cast<bool>(attacker), "attacker");
    return complete;
}

void PlayerQXNew::Awake() {
    // Must come before HasEveryPart, which requires the attacker found here.
    attacker = GetComponentInChildren<InteractableTriggerQXNew>();
    // Without its parts the player hears nothing and stays still.
    partsMissing_ = !HasEveryPart();
    if (partsMissing_) return;
    graphic->OnDestroyOldModel.Subscribe(*this, [this] { OnDestroyOldModel(); });
    graphic->OnChangeModel.Subscribe(*this, [this](CharacterModelQXNew& model) { OnChangeModel(model); });
    if (storage) storage->OnChangeHolding.Subscribe(*this, [this] { OnChangeHolding(); });
    jumpCountVar.OnChangeValue.Subscribe(*this, [](int count) { OnUpdateJumpCount().Raise(count); });
    IsAlive = true;
    ZemExtension::ControlPositionJoyStick::OnChangeMoveInput().Subscribe(
        *this, [this](engine::Vector2 input) { OnChangeMovementInput(input); });
    UITouchPanelQXNew::OnChangeInput().Subscribe(*this,
                                                 [this](engine::Vector2 input) { UpdateRotateInput(input); });
    DataManagerQXNew::OnChangeView().Subscribe(*this, [this](bool isTps) { ToggleView(isTps); });
    DataManagerQXNew::OnChangeUsingSkin().Subscribe(*this,
                                                    [this](const std::shared_ptr<SkinDataQXNew>& skin) {
                                                        if (skin) ChangeSkin(*skin);
                                                    });
    mover->OnEnterGround.Subscribe(*this, [this](const engine::RaycastHit& hit, float minFallVelocity) {
        EnterGround(hit, minFallVelocity);
    });
    mover->OnStartClimb.Subscribe(*this, [this] { StartClimb(); });
    mover->OnFinishClimb.Subscribe(*this, [this] { EndClimb(); });
    OnAutoAttack = [this] { return ToggleAutoAttack(); };
    // The token is kept so that OnDisable can drop this one subscription and leave the others.
    changeStatsToken_ =
        OnChangeStats().Subscribe(*this, [this](const BigMoneyNew& maxHealth, const BigMoneyNew& newDamage) {
            ChangeStats(maxHealth, newDamage);
        });
    OnBoostSpeed().Subscribe(*this, [this](bool on) { BoostSpeed(on); });
    OnBoostDamage().Subscribe(*this, [this](bool on) { BoostDamage(on); });
    OnBoostDefense().Subscribe(*this, [this](bool on) { BoostDefense(on); });
    OnBoostEXP().Subscribe(*this, [this](bool on) { BoostEXP(on); });
}

// Only the stats stop; the other subscriptions stay while disabled.
void PlayerQXNew::OnDisable() {
    OnChangeStats().Unsubscribe(changeStatsToken_);
}

void PlayerQXNew::OnDestroy() {
    // The hook captures this, so it must not be called after destruction. Awake sets it only when
    // the parts are complete, hence the same test.
    if (!partsMissing_) OnAutoAttack = nullptr;
}

void PlayerQXNew::Start() {
    // Comes before the parts test, so the shield is switched off on an incomplete player too.
    ToggleShield(false);
    if (partsMissing_) return;
    // OnChangeView reports later changes; the view already in force has to be fetched once.
    if (const DataManagerQXNew* data = DataManagerQXNew::Ins()) ToggleView(data->IsTPS());
    if (const AppRemoteDatasQXNew* remote = AppRemoteDatasQXNew::Ins()) autoAttack = remote->AutoAttack;
    StartRoutine(SetUpGrabPack());
    StartRoutine(PlayLevelSounds());
}

// The arms restore their saved hands from the grab-hand list, so they wait for the data.
engine::Routine PlayerQXNew::SetUpGrabPack() {
    // A missing data manager also ends the wait; otherwise the arms would stay uninitialised for
    // as long as there is none.
    co_await engine::WaitUntil{[] {
        const DataManagerQXNew* data = DataManagerQXNew::Ins();
        return !data || data->IsLoaded;
    }};
    if (!grabPack) co_return;
    // Fired hands fly free of the player, under the long-lived gameplay object.
    GameplayManagerQXNew* gameplay = GameplayManagerQXNew::Ins();
    grabPack->Init(*this, gameplay ? gameplay->transform() : transform());
}

engine::Routine PlayerQXNew::PlayLevelSounds() {
    while (true) {
        co_await engine::WaitForSeconds{engine::Random::Range(kLevelSoundMinSeconds, kLevelSoundMaxSeconds)};
        // Both are looked up after each wait, because the level may have changed in the meantime.
        // If either is missing, this round is silent and the loop goes on.
        const LevelNew* level = LevelNew::Ins();
        ZemExtension::AudioManager* audio = ZemExtension::AudioManager::Ins();
        if (level && audio) audio->PlaySFX(level->CurrentSound());
    }
}

// Null while the graphic, its model or the model's animator is missing, so callers test the result
// before using it.
CharacterAnimatorQXNew* PlayerQXNew::Animator() const {
    const CharacterModelQXNew* model = graphic ? graphic->Model() : nullptr;
    return model ? model->animator.Get() : nullptr;
}

bool PlayerQXNew::IsDoingAction() const {
    const CharacterAnimatorQXNew* animator = Animator();
    return animator && animator->IsDoingAction();
}

float PlayerQXNew::targetMoveSpeed() const {
    if (mover->IsClimbingLadder()) return configs->ClimbLadderSpeed;
    float speed = configs->BaseMoveSpeed;
    if (graphic && graphic->HasVehicle()) speed += configs->VehicleBoostSpeed;
    if (IsSpeedUp) speed += configs->BoostSpeedValue;
    return speed * SpeedPercent();
}

// A factor, not a number out of a hundred: 1 leaves the speed unchanged.
float PlayerQXNew::SpeedPercent() const {
    return isCrouching ? configs->CrouchSpeedPercent : 1;
}

void PlayerQXNew::Update() {
    if (partsMissing_) return;
    SelectInteractable();

    // Rotation comes before the early returns below, so it goes on while the player is deactivated
    // or in the middle of an action. Only a first-person climb holds it still.
    rotator->UpdateClimbState(mover->IsClimbingLadder(), mover->IsClimbing());
    if (isTPS || !mover->IsClimbing()) rotator->UpdateRotation();

    // Jumps are refused in flight, and keeping the count at zero gives the full allowance when
    // flight ends.
    if (IsFlying()) jumpCountVar.SetValue(0);
    // Refreshed each frame ahead of Check and UpdateMovement, so neither runs with last frame's
    // carrying or flight state.
    mover->DisableSpecialAction = !IsCarryingNormal();
    mover->IsFlying = IsFlying();

    CharacterModelQXNew* model = graphic->Model();
    if (!model) return;
    model->ActiveVehicle(true);

    // The climb's tweens move the body.
    if (mover->IsClimbing()) return;

    if (!IsActivated) {
        // UpdateAnimationState is not reached from here, so a run in progress has to be stopped by
        // hand.
        graphic->SetMoveSpeed(0);
        if (CharacterAnimatorQXNew* animator = Animator()) animator->ChangeState(AnimationState::Idle);
        return;
    }

    ReadActionInput();
    // Tested after the input is read, so a press during an action still enters the buffer, and an
    // action that has just begun holds back this frame's movement.
    if (IsDoingAction()) return;

    // Movement and animation stay outside this block: a dead player still goes through
    // UpdateMovement and gets the Dead state.
    if (IsAlive) {
        if (!mover->isGrounded()) SetCrouch(false);
        // Auto attack needs no button, but acts only while the player is not moving.
        if (!mover->isMoving() && autoAttack) CheckAction();
        UpdateFlyVelocity();
        mover->Check();
        CheckDeadGround();
        CheckStandingGround();
    }

    // Asked again because CheckAction may have started an action since the test above.
    if (isTPS && !IsDoingAction()) graphic->UpdateRotation();
    mover->UpdateMovement();
    UpdateAnimationState();
}

void PlayerQXNew::SelectInteractable() {
    InteractableObjectQXNew* nearest = attacker->GetNearestObject();
    if (!nearest) {
        // Without this the rotator would keep the last object as its target after it is out of
        // reach.
        rotator->LookTarget.Reset();
        return;
    }
    nearest->IsSelected = true;
    rotator->LookTarget = nearest->ActionPoint;
}

void PlayerQXNew::ReadActionInput() {
    // Debug keys, read in every build.
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) SetCrouch(!isCrouching);
    if (engine::Input::GetKeyDown(engine::KeyCode::F)) SetSpeedUp(!IsSpeedUp);
    if (Pressed("Jump", &InputData::IsPressDown)) Jump();
    // A press not taken at once (gate closed, animation running) is retried for a while.
    const float now = engine::Time::GameTime();
    // With a buffer of 0.3 s, a press at 10.0 s calls CheckAction in that frame and in each later
    // one that reads input before 10.3 s.
    if (Pressed("Action", &InputData::IsPressDown)) {
        lastTimePressAction = now;
        CheckAction();
    } else if (now < lastTimePressAction + actionBufferTime) {
        CheckAction();
    }
}

void PlayerQXNew::UpdateFlyVelocity() {
    // Covers a clamped share of the gap, so a long frame cannot overshoot: at a rate of 5, a 0.1 s
    // frame closes half of it. This also runs outside flight, where the target is 0, so leftover
    // speed fades before the next flight.
    flyVelocity += (targetFlyVelocity - flyVelocity) *
                   engine::Mathf::Clamp01(configs->FlyVelocityLerpSpeed * engine::Time::DeltaTime());
    if (!IsFlying()) {
        targetFlyVelocity = 0;
        return;
    }
    // The new target counts from the next frame.
    if (Pressed("Up", &InputData::IsPressing))
        targetFlyVelocity = configs->BaseFlyVelocity;
    else if (Pressed("Down", &InputData::IsPressing))
        targetFlyVelocity = -configs->BaseFlyVelocity;
    else
        targetFlyVelocity = 0;
    // Replaces the mover's fall velocity on each flying frame; with no key held it eases towards 0
    // and the player hovers.
    mover->SetFallVelocity(flyVelocity);
}

// Raises the event on each frame in which the cast finds such ground, so listeners must cope with
// repeats. The harm itself is left to them.
void PlayerQXNew::CheckDeadGround() {
    // Downward speed is negative: at -3 the cast is skipped, at -5 or -8 it is made.
    if (mover->Velocity().y > kDeadGroundFallVelocity) return;
    const ZemExtension::CastResultData& result = ZemExtension::CastExtension::SphereCast(
        transform(), mover->configs->GroundCast.Direction, mover->GroundCastOffset(),
        mover->GroundCastRadius(), configs->CastDeadGroundDistance, configs->DeadGroundLayer, false);
    // The layer mask narrows the cast, but the tag decides.
    if (result.IsHit && result.Hit.collider && result.Hit.collider->gameObject().CompareTag("DeadGround"))
        OnHitTrapGround().Raise();
}

void PlayerQXNew::CheckStandingGround() {
    engine::Collider* collider = mover->StandingGroundCollider();
    // standingGround keeps its last value while the mover reports no collider.
    if (!collider) return;
    IGroundObjectQXNew* ground = collider->GetComponent<IGroundObjectQXNew>();
    // Casts across from the interface to the component that implements it. Null stays null, so
    // ordinary ground clears standingGround.
    standingGround = dynamic_cast<engine::Component*>(ground);
    if (ground) ground->OnPlayerStanding(*this);
}

void PlayerQXNew::UpdateAnimationState() {
    CharacterAnimatorQXNew* animator = Animator();
    // Climbs and actions play their own animations, which a state change here would cut short.
    if (!animator || mover->IsClimbing() || animator->IsDoingAction()) return;
    AnimationState state = AnimationState::Idle;
    if (!IsAlive)
        state = AnimationState::Dead;
    else if (!IsGrounded() || mover->IsJumping())
        state = AnimationState::Falling;
    else if (mover->isMoving())
        state = AnimationState::Move;
    // The order of the tests is the priority: dead beats falling, and falling beats moving. A jump
    // counts as falling even while the ground check still holds.
    animator->ChangeState(state);
}

void PlayerQXNew::OnChangeMovementInput(engine::Vector2 input) {
    if (!IsActivated || !IsAlive) return;
    const float magnitude = engine::Vec2::Magnitude(input);
    moveMagnitude = magnitude;
    mover->moveMagnitude = magnitude;
    // Not normalised: a half-pushed stick walks at half speed.
    const float yaw = _mcamera->transform().EulerAngles().y;
    // Only the camera's yaw is used, so looking up or down does not slow the walk. A stick at (0,
    // 0.5) keeps its length of 0.5, which at speed 5 gives 2.5.
    Vector3 direction = engine::Quat::Euler(0, yaw, 0) * Vector3{input.x, 0, input.y};
    direction.y = 0;
    graphic->SetMoveSpeed(mover->isMoving() ? 1.f : 0.f);
    // The speed is sampled at the input event, not in Update.
    mover->UpdateMoveVelocity(direction * targetMoveSpeed());
    if (mover->isMoving()) {
        OnMove().Raise();
        // In third person this only sets a target, which Update works on through
        // graphic->UpdateRotation. In first person the body takes the rotator's yaw at once, even
        // with the stick at rest.
        if (isTPS) graphic->SetTargetRotation(engine::Quat::LookRotation({direction.x, 0, direction.z}));
    }
    if (!isTPS)
        graphic->transform().SetRotation(engine::Quat::Euler(0, rotator->transform().EulerAngles().y, 0));
}

void PlayerQXNew::UpdateRotateInput(engine::Vector2 input) {
    if (isTPS || !mover->IsClimbing()) rotator->UpdateInput(input.x, input.y);
}

void PlayerQXNew::Jump() {
    // partsMissing_ has to be tested first, since the later tests use the mover. With a maximum of
    // 2, counts 0 and 1 allow a jump and count 2 refuses it.
    if (partsMissing_ || IsFlying() || mover->IsClimbingLadder() || JumpCount() >= maxJumpCount()) return;
    const engine::CharacterController* controller = mover->Controller();
    if (!controller || !controller->Enabled()) return;
    // Raised before OnJump, so its listeners already see the new count.
    jumpCountVar.SetValue(JumpCount() + 1);
    OnJump().Raise();
    mover->Jump(configs->JumpForce);
    if (CharacterAnimatorQXNew* animator = Animator()) animator->Jump();
}

void PlayerQXNew::SetCrouch(bool crouch) {
    // The equality test matters because Update asks for standing on each airborne frame; without
    // it the animator and mover would be told again every time. With a vehicle the stance is
    // frozen both ways.
    if (partsMissing_ || graphic->HasVehicle() || isCrouching == crouch) return;
    if (CharacterAnimatorQXNew* animator = Animator())
        animator->ChangeVehicle(crouch ? VehicleType::Crouch : VehicleType::Foot);
    isCrouching = crouch;
    mover->SetCrouch(crouch);
}

void PlayerQXNew::SetSpeedUp(bool isSpeedUp) {
    IsSpeedUp = isSpeedUp;
    RefreshAnimatorSpeed();
}

// Works the speed out from IsSpeedUp instead of restoring a saved value, so EndClimb gets the
// right one even if the speed-up changed during the climb.
void PlayerQXNew::RefreshAnimatorSpeed() {
    if (graphic && configs) graphic->SetAnimatorSpeed(IsSpeedUp ? configs->SpeedUpAnimatorSpeed : 1.f);
}

void PlayerQXNew::PlayRandom(const PlayerSoundConfigQXNew::Clips& clips) const {
    ZemExtension::AudioManager* audio = ZemExtension::AudioManager::Ins();
    if (audio && !clips.empty()) audio->PlaySFX(ZemExtension::ListExtension::RandomElement(clips));
}

void PlayerQXNew::EnterGround(const engine::RaycastHit& hit, float minFallVelocity) {
    if (IsFlying()) return;
    if (IGroundObjectQXNew* ground =
            hit.collider ? hit.collider->GetComponent<IGroundObjectQXNew>() : nullptr) {
        ground->OnPlayerLanded(*this);
        // The ground hears of the landing first and may then swallow it: no OnLanded, no jump
        // reset, no sound and no animation.
        if (ground->IsSkipPlayerLanded(*this)) return;
    }
    OnLanded.Raise(minFallVelocity);
    jumpCountVar.SetValue(0);
    CharacterAnimatorQXNew* animator = Animator();
    // The lower value is the harder fall, so the hard limit must lie below the normal one and be
    // tested first. With limits of -20 and -8, a fall at -25 is hard, -10 gets the normal
    // animation and sound, and -3 only the sound.
    if (minFallVelocity <= configs->HardLandingVelocity) {
        ZemExtension::Vibrator::SoftVibrate();
        if (soundConfigs) PlayRandom(soundConfigs->hardLandingSounds);
        if (animator) animator->Landing(LandingType::Hard);
        return;
    }
    if (minFallVelocity <= configs->NormalLandingVelocity && animator) animator->Landing(LandingType::Normal);
    if (soundConfigs) PlayRandom(soundConfigs->landingSounds);
}

void PlayerQXNew::StartClimb() {
    // Update leaves the first-person rotation alone during a climb, so the angle set here lasts
    // until the end.
    if (!isTPS) rotator->SetAngleX(0);
    jumpCountVar.SetValue(0);
    if (soundConfigs) PlayRandom(soundConfigs->climbSounds);
    if (CharacterAnimatorQXNew* animator = Animator()) animator->Climb();
    // The climb plays at normal rate even while sped up; EndClimb brings the faster rate back.
    graphic->SetAnimatorSpeed(1);
}

void PlayerQXNew::EndClimb() {
    RefreshAnimatorSpeed();
}

// The slots belong to the model, so storage lets go of the old ones here and OnChangeModel hands
// it the new ones.
void PlayerQXNew::OnDestroyOldModel() {
    if (storage) storage->ClearSlot();
}

void PlayerQXNew::OnChangeModel(CharacterModelQXNew& model) {
    if (!storage) return;
    storage->SetNewSlot(model.HandSlot.Get(), model.BackPackSlot.Get());
    // The new model has its own animator, which must be told again what is being carried.
    if (model.animator) model.animator->ChangeCarryType(storage->CarryingType());
}

void PlayerQXNew::OnChangeHolding() {
    // storage needs no test: Awake subscribes this handler only when it is set.
    if (CharacterAnimatorQXNew* animator = Animator()) animator->ChangeCarryType(storage->CarryingType());
}

void PlayerQXNew::ChangeSkin(const SkinDataQXNew& skin) {
    graphic->ChangeModel(skin);
    if (effector) effector->ResetEffect();
}

void PlayerQXNew::SetPosition(const engine::Transform& point, bool refocus) {
    engine::Log::Info("Set position");
    // A swing still running would drag the player back to its path.
    if (ropeTween_.IsActive()) {
        ropeTween_.Kill();
        // RopeSwing switched the mover off and turns it on again in OnComplete, so a swing cut
        // short has to do it here.
        mover->Active();
    }
    if (refocus && rotator) rotator->Refocus(false);
    mover->SetPosition(point.Position(), point.Rotation());
    if (graphic) graphic->SetRotation(point.Rotation());
}

bool PlayerQXNew::CapsuleCastToPoint(const engine::CharacterController& controller, Vector3 targetPoint,
                                     engine::RaycastHit& hit, engine::LayerMask layerMask) const {
    const engine::Transform& body = controller.transform();
    const Vector3 centre = body.Position() + controller.Center();
    // Offset from the centre to each end sphere. With height 2 and radius 0.5 it is 0.5, and the
    // two caps make up the rest of the height.
    const Vector3 half = body.Up() * (controller.Height() * 0.5f - controller.Radius());
    const Vector3 toTarget = targetPoint - body.Position();
    // Measured from the body's position, the point the swing moves; the whole capsule is swept by
    // that same displacement.
    const float distance = engine::Vec3::Magnitude(toTarget);
    // A target at the body's own position would otherwise divide by almost zero.
    const Vector3 direction = distance < 1e-5f ? Vector3{0, 0, 0} : toTarget / distance;
    engine::QueryFilter filter;
    filter.mask = layerMask;
    // Keeps the cast from hitting the player's own colliders at its start.
    filter.ignoreBelow = &body;
    return engine::Engine::System<engine::PhysicsWorld>().CapsuleCast(
        centre + half, centre - half, controller.Radius(), direction, hit, distance, filter);
}

engine::Routine PlayerQXNew::RopeSwing(Vector3 targetPos) {
    const Vector3 start = transform().Position();
    // Off for the length of the swing, so that the mover and the tween do not both move the body.
    mover->Deactive();
    // From a start of (0, 0, 0) and a rope point of (3, 5, 1), the end is (6, 5, 2).
    const Vector3 rope = targetPos + configs->Rope.DoRopeOffset;
    // Mirrored through the rope point horizontally, at the rope point's height.
    Vector3 end{2 * rope.x - start.x, rope.y, 2 * rope.z - start.z};
    engine::RaycastHit hit;
    const engine::CharacterController& controller = *mover->Controller();
    if (CapsuleCastToPoint(controller, end, hit, configs->Rope.ObstacleLayer)) {
        // The end is pulled back from the contact towards the start: with a radius of 0.4 it lies
        // 0.9 away, leaving room for the capsule.
        const Vector3 back = engine::Vec3::Normalized(start - hit.point);
        end = hit.point + back * (controller.Radius() + kRopeWallGap);
    }
    // An earlier swing must stop before its handle is overwritten, or two tweens would pull at the
    // same transform.
    ropeTween_.Kill();
    // Speed based, so the last argument is a speed rather than a duration and a longer swing takes
    // longer.
    ropeTween_ = engine::Tweens::Path(transform(), {start, end}, configs->Rope.DoRopeSpeed)
                     .SetSpeedBased()
                     .SetEase(engine::Ease::InOutSine)
                     .OnComplete([this] { mover->Active(); });
    co_await ropeTween_.WaitForCompletion();
}
