/*
 * Keeps hit points between zero and a maximum that is parsed from text each time it is needed.
 * Damage, healing and the starting fill all pass through SetCurrentHP, which clamps, raises the
 * change event and refreshes the bar. Damage also restarts the recovery delay that Update waits
 * on.
 */
#include "game/core/GamePlay/HealthNew.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GamePlay/ConvertNumber.h"
#include "modules/zem/Pool/PoolObjects.h"

void HealthNew::Start() {
    // The warning form of the parse, once: every later read of the maximum is quiet.
    SetCurrentHP(MoneyNew::ConvertNumber::ParseToBigMoney(maxHP, gameObject().Name(), "maxHP"));
    if (hideHealthBar) HideBar();
}

void HealthNew::Update() {
    // The gate re-arms when it passes, so it is asked only when a step may follow.
    if (IsAlive() && autoRecover && recoverDelay.Call()) {
        BigMoneyNew step = MaxHPBig();
        // With a maximum of 2000 and recoverPercent 0.1, the step is 200.
        step.Multiply(recoverPercent);
        Heal(step);
    }
}

void HealthNew::SetCurrentHP(const BigMoneyNew& value) {
    const BigMoneyNew max = MaxHPBig();
    // With a maximum of 1000, a value of 1500 is stored as 1000.
    currentHP = BigMoneyNew::Clamp(value, BigMoneyNew(), max);
    OnHPChanged.Raise(currentHP, max);
    if (HealthBarNew* shown = bar.Get()) shown->UpdateFill(currentHP, max);
}

BigMoneyNew HealthNew::MaxHPBig() const {
    return MoneyNew::ConvertNumber::ParseToBigMoney(maxHP);
}

float HealthNew::Percent() const {
    return static_cast<float>(currentHP.DividePercent(MaxHPBig()));
}

void HealthNew::TakeDamage(const BigMoneyNew& amount) {
    lastTimeInteract = engine::Time::GameTime();
    // Each hit starts the quiet delay over, so recovery waits until the hits stop.
    recoverDelay.ResetNextTime();
    SetCurrentHP(currentHP.SubtractBy(amount));
    OnTakeDamage.Raise();
    if (const FloatingDamageNew* prefab = floatingText.Get()) {
        FloatingDamageNew* number = ZemExtension::PoolObjects::Ins()->Spawn(*prefab, transform().Position());
        number->SetText(amount);
    }
    if (!IsAlive()) {
        OnDeath.Raise();
        HideBar();
    }
    for (const auto& animation : animations) {
        if (ZemExtension::SingleAnimation* hit = animation.Get()) hit->Play(nullptr);
    }
}

void HealthNew::Heal(const BigMoneyNew& amount) {
    // Only the maximum is tested here, so a heal from 0 brings the object back to life; Update
    // does its own IsAlive test.
    if (currentHP >= MaxHPBig()) return;
    lastTimeInteract = engine::Time::GameTime();
    if (engine::ParticleSystem* particle = healingParticle.Get()) particle->Play();
    SetCurrentHP(currentHP.AddBy(amount));
    OnHealing.Raise();
    OnHPChanged.Raise(currentHP, MaxHPBig());
}

void HealthNew::HealFull() {
    // Adding the whole maximum overshoots from any value above 0, and the clamp in SetCurrentHP
    // cuts it back.
    Heal(MaxHPBig());
    OnHealthFull.Raise();
}

void HealthNew::SetMaxHealth(const BigMoneyNew& newMaxHealth, bool resetCurrentHealth) {
    const BigMoneyNew one(1);
    maxHP = (newMaxHealth < one ? one : newMaxHealth).ToString();
    // The maximum is read back from the text, not taken from newMaxHealth, because printing may
    // have dropped digits. Without the reset the current hit points stay as they are and no event
    // is raised.
    if (resetCurrentHealth) SetCurrentHP(MaxHPBig());
}

void HealthNew::HideBar() {
    if (HealthBarNew* shown = bar.Get()) shown->gameObject().SetActive(false);
}
