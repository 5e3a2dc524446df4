// The player's actions, damage and life: acting on interactables, the attack combo, hits,
// death and revive, the boosts, the shield and the view switch.
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "game/core/Datas/ListLevelDataQXNew.h"
#include "game/core/GamePlay/LevelNew.h"
#include "game/core/GamePlay/Map/InteractableTriggerQXNew.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "game/player/Camera/VirtualCameraControllerQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/screens/PlayGUIQXNew.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"
#include "modules/zem/GUI/GUIController.h"
#include "modules/zem/Packages/Audio/AudioManager.h"
#include "modules/zem/Prefs/Vibrator.h"

namespace {

constexpr float BoostedGateDelay = 0.01f;  // seconds between hits while the speed boost runs
constexpr float NormalGateDelay = 0.25f;   // after a speed boost has ended

// Falls back to the stored level number, or 1 if none is stored, when no level with a level list
// exists.
int CurrentLevel() {
    if (const LevelNew* level = LevelNew::Ins(); level && level->levelDataList) return level->CurrentLevel();
    return engine::Prefs::GetInt(ListLevelDataQXNew::keyCurrentLevel, 1);
}

void PlaySounds(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    if (ZemExtension::AudioManager* audio = ZemExtension::AudioManager::Ins()) {
        for (const auto& clip : clips)
            audio->PlaySFX(clip);
    }
}

void PlayBoostParticle(const engine::Ref<engine::ParticleSystem>& particle, bool on) {
    if (!particle) return;
    if (on)
        particle->Play();
    else
        particle->Stop();
}

}  // namespace

engine::Event<>& PlayerQXNew::OnRevive() {
    // Built on the first call, so it can be subscribed to at any point of start-up; all players
    // share it.
    static engine::Event<> event;
    return event;
}

bool PlayerQXNew::CanAction() const {
    // A player without a mover counts as not climbing.
    return !(mover && mover->IsClimbing()) && !IsDoingAction();
}

// Picks the nearest interactable and starts its action; the effect itself waits for the clip's
// events. It does nothing in the air, on a ladder, during another action or while the
// delayFullComb gate is closed.
void PlayerQXNew::CheckAction() {
    if (!mover || !mover->isGrounded() || !delayFullComb.CanCall() || !CanAction()) return;
    InteractableObjectQXNew* nearest = attacker ? attacker->GetNearestObject() : nullptr;
    if (!nearest) return;
    // Brings the needed item from the backpack to the hand when the player has one.
    if (nearest->RequireItem && storage) storage->HoldIfContain(*nearest->RequireItem);
    const ActionType type = nearest->ActionType;
    // The object may be gone by the time the clip reaches its "Action" event, so the callback
    // keeps a Ref and tests it again.
    engine::Ref<InteractableObjectQXNew> target(*nearest);
    auto hit = [this, type, target] {
        ZemExtension::Vibrator::SoftVibrate();
        if (target) target->Interact(*this);
        if (type == ActionType::Attack) {
            // IncreaseAttackCombo measures its buffer time from this moment, the hit, not from the
            // start of the swing.
            lastTimeAttack = engine::Time::GameTime();
            delayFullComb.ResetNextTime();
        }
        if (attackComb == maxAttackComb - 1) delayFullComb.ResetNextTime();
    };
    auto start = [this] {
        // The combo step is read when the clip event fires. A particle list shorter than the combo
        // just shows no effect for the later steps.
        if (attackComb >= 0 && attackComb < static_cast<int>(attackParticles.size())) {
            if (engine::ParticleSystem* particle = attackParticles[attackComb].Get()) particle->Play();
        }
    };
    Action(type, nearest->ActionPoint.Get(), std::move(hit), std::move(start));
}

// Takes the hit callback before onStart, while the animator's Action takes them the other way
// round; both have the same type, so a mix-up would compile. Without an animator neither callback
// runs.
void PlayerQXNew::Action(ActionType type, const engine::Transform* target, std::function<void()> callback,
                         std::function<void()> onStart) {
    if (!CanAction()) return;
    if (target) Look(*target);
    if (soundConfigs) PlaySounds(soundConfigs->actionSounds);
    if (CharacterAnimatorQXNew* animator = Animator())
        animator->Action(type, std::move(onStart), std::move(callback));
}

void PlayerQXNew::TryAttack() {
    // A swing at nothing: with empty callbacks it deals no hit and leaves the combo time and the
    // gate untouched.
    Action(ActionType::Attack, nullptr, {}, {});
}

// Within comboBufferTime of the last hit the step advances and wraps, otherwise it restarts. With
// maxAttackComb 3 the steps run 0, 1, 2, 0.
void PlayerQXNew::IncreaseAttackCombo() {
    if (engine::Time::GameTime() > lastTimeAttack + comboBufferTime) {
        attackComb = 0;
    } else if (++attackComb >= maxAttackComb) {
        attackComb = 0;
    }
    if (CharacterAnimatorQXNew* animator = Animator()) animator->SetAttackComb(attackComb);
}

void PlayerQXNew::Look(const engine::Transform& target) {
    if (!graphic) return;
    engine::Vector3 direction = target.Position() - graphic->transform().Position();
    // Height is dropped so that the character turns on the spot without tilting.
    direction.y = 0;
    // A target straight above or below leaves no direction to look along.
    if (engine::Vec3::Magnitude(direction) < 1e-5f) return;
    graphic->SetRotation(engine::Quat::LookRotation(direction));
}

BigMoneyNew PlayerQXNew::GetAttackDamage() const {
    // Works on a copy: Multiply changes its object in place, and the base damage must survive the
    // end of the boost.
    BigMoneyNew hit = damage;
    // The pets' bonus would multiply by 1 + bonus here; there are no pets yet.
    if (boostDamage) hit.Multiply(2.0);
    return hit;
}

void PlayerQXNew::TakeDamage(const BigMoneyNew& amount, const std::string& id) {
    // A hit after death would run the death a second time (a second report and revive offer).
    if (!IsAlive || IsInvincible) return;
    if (EffectorControllerNew* flash = effector.Get(); flash && flash->IsActiveAndEnabled())
        flash->Highlight();
    if (!health) return;
    // The defence boost halves the hit, so 10 takes off 5.
    health->TakeDamage(boostDefense ? amount.Divide(BigMoneyNew(2)) : amount);
    if (!health->IsAlive()) Die(id);
}

// Shows the death, stops the player, tells listeners and reports the killer with the level.
// TakeDamage calls it when health runs out.
void PlayerQXNew::Die(const std::string& killby) {
    // The model's graphics are hidden in first person, so the view switches for the death
    // animation; ReviveNew restores the saved choice.
    ToggleView(true);
    if (const CharacterModelQXNew* model = graphic ? graphic->Model() : nullptr) {
        if (auto* audio = ZemExtension::AudioManager::Ins()) audio->PlaySFX(model->DieSound);
    }
    ZemExtension::Vibrator::SoftVibrate();
    if (mover) mover->StopMove();
    if (CharacterAnimatorQXNew* animator = Animator()) animator->ChangeState(AnimationState::Dead);
    // Cleared before the events, so listeners already see a dead player.
    IsAlive = false;
    OnDead().Raise();
    OnDie.Raise(true);
    ZemExtension::GUIController::Ins()->Close<PlayGUIQXNew>();
    engine::Log::Info(killby);
    if (auto* logger = Publisher::FirebaseLogger::Ins())
        logger->LogEvent("die", std::vector<engine::AnalyticsParameter>{
                                    {"kill_by", killby}, {"level", engine::ToText(CurrentLevel())}});
}

// Undoes Die: opens the play screen, stops movement and clears the fall speed, so that speed
// gained before death does not carry over.
void PlayerQXNew::ReviveNew() {
    ZemExtension::GUIController::Ins()->Open<PlayGUIQXNew>();
    IsAlive = true;
    if (health && health->bar) health->bar->gameObject().SetActive(true);
    if (mover) {
        // Without an authored root the player stays under its current parent.
        if (mover->root) mover->BackToRoot();
        mover->StopMove();
        mover->ResetFallVelocity();
    }
    if (rotator) rotator->Focus(false);
    const DataManagerQXNew* data = DataManagerQXNew::Ins();
    // Third person is used when there is no data manager to ask.
    ToggleView(!data || data->IsTPS());
    OnRevive().Raise();
    // Health is filled after OnRevive, so its listeners may still see the old value.
    if (HealthNew* own = gameObject().GetComponent<HealthNew>()) own->HealFull();
}

void PlayerQXNew::ActiveIfAlive() {
    // Recorded even for a dead player; only the focus and the play screen depend on being alive.
    IsActivated = true;
    if (!IsAlive) return;
    if (rotator) rotator->Focus(true);
    ZemExtension::GUIController::Ins()->Open<PlayGUIQXNew>();
}

void PlayerQXNew::Deactive() {
    IsActivated = false;
    ZemExtension::GUIController::Ins()->Close<PlayGUIQXNew>();
}

void PlayerQXNew::ChangeStats(const BigMoneyNew& maxHealth, const BigMoneyNew& newDamage) {
    if (health) health->SetMaxHealth(maxHealth, true);
    // Stores the unboosted value; GetAttackDamage applies the boost each time it is asked.
    damage = newDamage;
}

void PlayerQXNew::ToggleShield(bool active) {
    // TakeDamage tests this flag, so protection works even on a player without a shield object.
    IsInvincible = active;
    if (shield) shield->SetActive(active);
}

bool PlayerQXNew::ToggleAutoAttack() {
    autoAttack = !autoAttack;
    return autoAttack;
}

// Applies one view to everything that depends on it: the model's graphics, the body radius and
// offset, the rotator and the cameras. Parts that are absent are skipped.
void PlayerQXNew::ToggleView(bool isTps) {
    isTPS = isTps;
    if (graphic) graphic->ToggleView(isTps);
    if (const GameplayManagerQXNew* gameplay = GameplayManagerQXNew::Ins(); gameplay && gameplay->configs) {
        const ViewConfigs& view = gameplay->GetViewConfig(isTps);
        if (mover && mover->Controller()) mover->SetRadius(view.PlayerRadius);
        if (graphic) graphic->transform().SetLocalPosition(view.GraphicLocalPosition);
    }
    if (rotator) rotator->ToggleView(isTps);
    if (VirtualCameraControllerQXNew* cameras = VirtualCameraControllerQXNew::Ins()) {
        cameras->ToggleColliderNew(isTps);
        // The distance is reset only while the current camera follows this player's own target, so
        // a camera looking elsewhere keeps its distance.
        if (rotator && cameras->CurrentCamera() && cameras->IsFollowing(rotator->CFT()))
            cameras->ResetBaseViewDistance();
    }
}

void PlayerQXNew::BoostSpeed(bool on) {
    boostSpeed = on;
    // The gate CheckAction waits on shortens from 0.25 s to 0.01 s, so attacks are then held back
    // mainly by the length of the clip.
    delayFullComb.SetDelayTime(on ? BoostedGateDelay : NormalGateDelay);
    PlayBoostParticle(boostSpeedParticle, on);
}

void PlayerQXNew::BoostDamage(bool on) {
    boostDamage = on;
    PlayBoostParticle(boostDamageParticle, on);
}

void PlayerQXNew::BoostDefense(bool on) {
    boostDefense = on;
    PlayBoostParticle(boostDefenseParticle, on);
}

void PlayerQXNew::BoostEXP(bool on) {
    boostEXP = on;
    PlayBoostParticle(boostEXPParticle, on);
}
