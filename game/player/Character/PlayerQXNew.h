#pragma once
// The one player: ties its parts together (motor, visual root, camera rig, sensor, health...)
// and runs the character's frame: selection, camera rig, motor flags, input, ground tests,
// movement and the animation state. A template missing a part logs an error naming it and the
// player then stays still.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/core/Datas/SkinDataQXNew.h"
#include "game/core/GamePlay/Attackable/EffectorControllerNew.h"
#include "game/core/GamePlay/BigMoneyNew.h"
#include "game/core/GamePlay/EventVariableQXNew.h"
#include "game/core/GamePlay/HealthNew.h"
#include "game/player/Character/ActionType.h"
#include "game/player/Character/CharacterGraphicQXNew.h"
#include "game/player/Character/PlayerConfigQXNew.h"
#include "game/player/Character/PlayerSoundConfigQXNew.h"
#include "game/player/Character/PlayerTriggerManagerQXNew.h"
#include "game/player/Character/RotatorQXNew.h"
#include "game/player/Character/WeaponControllerNew.h"
#include "game/player/GrabPack/GrabPackNew.h"
#include "game/player/Item/StorageManagerQXNew.h"
#include "game/player/SimpleCharacterController/SimpleCharacterControllerNew.h"
#include "modules/zem/Common/DelayCaller.h"

class IGroundObjectQXNew;
class InteractableTriggerQXNew;

class PlayerQXNew : public engine::Behaviour {
public:
    std::shared_ptr<PlayerConfigQXNew> configs;
    std::shared_ptr<PlayerSoundConfigQXNew> soundConfigs;
    engine::Ref<engine::Camera> _mcamera;  // its yaw turns move input into world directions
    engine::Ref<CharacterGraphicQXNew> graphic;
    engine::Ref<engine::GameObject> shield;  // shown while invincible
    bool isTPS = true;
    engine::Ref<SCharacter::SimpleCharacterControllerNew> mover;
    engine::Ref<RotatorQXNew> rotator;
    engine::Ref<PlayerTriggerManagerQXNew> triggerManager;
    engine::Ref<StorageManagerQXNew> storage;  // hand and backpack
    engine::Ref<GrabPackNew> grabPack;
    int maxAttackComb = 1;
    float comboBufferTime = 0;   // seconds within which a further attack continues the combo
    float actionBufferTime = 0;  // seconds a pressed action keeps being retried
    std::vector<engine::Ref<engine::ParticleSystem>> attackParticles;  // one per combo step
    ZemExtension::DelayCaller delayFullComb;                           // the action gate
    engine::Ref<WeaponControllerNew> weapon;
    engine::Ref<HealthNew> health;
    engine::Ref<EffectorControllerNew> effector;
    bool autoAttack = false;  // act on the nearest interactable while standing still
    engine::Ref<engine::ParticleSystem> boostSpeedParticle;
    engine::Ref<engine::ParticleSystem> boostDamageParticle;
    engine::Ref<engine::ParticleSystem> boostDefenseParticle;
    engine::Ref<engine::ParticleSystem> boostEXPParticle;

    float flyVelocity = 0;
    float targetFlyVelocity = 0;
    float moveMagnitude = 0;
    bool isCrouching = false;
    engine::Ref<engine::Component> standingGround;  // implements IGroundObjectQXNew
    engine::Ref<InteractableTriggerQXNew> attacker;
    EventVariableQXNew<int> jumpCountVar;  // jumps since the last landing

    bool HighJumpOn = false;
    bool IsSpeedUp = false;
    bool DoubleJumpOn = false;
    bool IsActivated = false;  // movement and actions allowed
    bool IsAlive = true;

    engine::Event<float> OnLanded;  // the fall speed

    static engine::Event<>& OnMove();
    static engine::Event<>& OnJump();
    static engine::Event<int>& OnUpdateJumpCount();
    static engine::Event<>& OnHitTrapGround();

    void Fields(engine::FieldVisitor& v) {
        v.Field("configs", configs);
        v.Field("soundConfigs", soundConfigs);
        v.Field("_mcamera", _mcamera);
        v.Field("graphic", graphic);
        v.Field("shield", shield);
        v.Field("isTPS", isTPS);
        v.Field("mover", mover);
        v.Field("rotator", rotator);
        v.Field("triggerManager", triggerManager);
        v.Field("storage", storage);
        v.Field("grabPack", grabPack);
        v.Field("maxAttackComb", maxAttackComb);
        v.Field("comboBufferTime", comboBufferTime);
        v.Field("actionBufferTime", actionBufferTime);
        v.Field("attackParticles", attackParticles);
        v.Field("delayFullComb", delayFullComb);
        v.Field("weapon", weapon);
        v.Field("health", health);
        v.Field("effector", effector);
        v.Field("autoAttack", autoAttack);
        v.Field("boostSpeedParticle", boostSpeedParticle);
        v.Field("boostDamageParticle", boostDamageParticle);
        v.Field("boostDefenseParticle", boostDefenseParticle);
        v.Field("boostEXPParticle", boostEXPParticle);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // On a flying vehicle (the jetpack).
    bool IsFlying() const { return graphic && graphic->HasVehicle() && graphic->CurrentVehicle()->IsFly; }
    bool IsGrounded() const { return (mover && mover->isGrounded()) || IsFlying(); }
    int JumpCount() const { return jumpCountVar.Value(); }
    int maxJumpCount() const { return DoubleJumpOn ? 2 : 1; }
    float targetMoveSpeed() const;
    float SpeedPercent() const;

    void Jump();
    void SetCrouch(bool crouch);
    void ToggleCrouch() { SetCrouch(!isCrouching); }
    // Teleports through the motor; a running rope swing ends first.
    void SetPosition(const engine::Transform& point, bool refocus);
    void SetSpeedUp(bool isSpeedUp);
    // Swings to the far side of the rope point, stopping short of an obstacle on the way.
    engine::Routine RopeSwing(engine::Vector3 targetPos);

    void OnChangeMovementInput(engine::Vector2 input);
    void UpdateRotateInput(engine::Vector2 input);
    void EnterGround(const engine::RaycastHit& hit, float minFallVelocity);
    void StartClimb();
    void EndClimb();
    void ChangeSkin(const SkinDataQXNew& skin);
    void OnDestroyOldModel();
    void OnChangeModel(CharacterModelQXNew& model);
    void OnChangeHolding();

    // Carried items
    // The hand's item goes on the back, the pick-up action plays facing target, and on its hit
    // the item is collected, then finish runs. Nothing while no action is possible.
    void PickUp(ItemQXNew& item, const engine::Transform& target, std::function<void()> finish);
    // With the collect buzz and sound, into the hand or onto the back.
    void Collect(ItemQXNew& item);
    // The living player's held item attacks the boss.
    void Attack(BossQXNew& boss);

    // Actions, damage and life
    BigMoneyNew damage;                 // of one hit, from the level table
    int attackComb = 0;                 // the combo step
    float lastTimeAttack = 0;           // game time of the last attack hit
    float lastTimePressAction = -1e9f;  // game time of the last action press (long ago: none yet)
    bool IsInvincible = false;
    bool boostSpeed = false;
    bool boostDamage = false;
    bool boostDefense = false;
    bool boostEXP = false;
    engine::Event<bool> OnDie;  // whether a revive is offered
    // Asked by the HUD's button: flips auto-attack and answers the new state.
    inline static std::function<bool()> OnAutoAttack;
    static engine::Event<>& OnDead();
    static engine::Event<>& OnRevive();
    // (maximum health, damage) of a new level, and at start.
    static engine::Event<const BigMoneyNew&, const BigMoneyNew&>& OnChangeStats();
    static engine::Event<bool>& OnBoostEXP();  // the experience boost starts or ends
    static engine::Event<bool>& OnBoostDamage();
    static engine::Event<bool>& OnBoostSpeed();
    static engine::Event<bool>& OnBoostDefense();

    // Not in a ledge climb and no action animation running.
    bool CanAction() const;
    // Acts on the nearest usable interactable when grounded, the gate is open and CanAction;
    // the gate is only read here and re-arms on the hit of an attack or of the last combo step.
    void CheckAction();
    // Faces target when given, then the animator runs onStart on the clip's start event and
    // callback on its hit event.
    void Action(ActionType type, const engine::Transform* target, std::function<void()> callback,
                std::function<void()> onStart);
    void TryAttack();
    void IncreaseAttackCombo();
    // Turns the visual root to face target horizontally.
    void Look(const engine::Transform& target);
    BigMoneyNew GetAttackDamage() const;
    // id: the attacker's, reported when the hit kills. Nothing on a dead or invincible player.
    void TakeDamage(const BigMoneyNew& amount, const std::string& id);
    void Die(const std::string& killby);
    // The caller places the player afterwards.
    void ReviveNew();
    void ActiveIfAlive();
    void Deactive();
    // Re-reads what the player keeps from saved data; nothing is kept yet.
    void UpdateData() {}
    // The hit points start again at the new maximum.
    void ChangeStats(const BigMoneyNew& maxHealth, const BigMoneyNew& newDamage);
    void ToggleShield(bool active);
    // The new state.
    bool ToggleAutoAttack();
    void ToggleView(bool isTps);
    void BoostSpeed(bool on);
    void BoostDamage(bool on);
    void BoostDefense(bool on);
    void BoostEXP(bool on);
    // The HUD\'s hand buttons shoot through here.
    void FireGrabPack(GrabArmNew& arm) { arm.Fire(); }

private:
    bool HasEveryPart() const;
    // Carrying a two-handed item blocks ladders and ledges.
    bool IsCarryingNormal() const { return !storage || storage->CarryingType() == CarryType::Normal; }
    bool IsDoingAction() const;
    CharacterAnimatorQXNew* Animator() const;
    void SelectInteractable();
    void ReadActionInput();
    void UpdateFlyVelocity();
    void CheckDeadGround();
    void CheckStandingGround();
    void UpdateAnimationState();
    void RefreshAnimatorSpeed();
    void PlayRandom(const PlayerSoundConfigQXNew::Clips& clips) const;
    engine::Routine SetUpGrabPack();
    engine::Routine PlayLevelSounds();
    bool CapsuleCastToPoint(const engine::CharacterController& controller, engine::Vector3 targetPoint,
                            engine::RaycastHit& hit, engine::LayerMask layerMask) const;

    bool partsMissing_ = false;
    engine::EventToken changeStatsToken_;
    engine::Tween ropeTween_;
};
