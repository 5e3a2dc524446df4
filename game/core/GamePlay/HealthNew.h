#pragma once
// The one health component: the player, enemy bots and breakable objects each carry one.
// Hit points are a big number against a maximum kept only as printed text, so a maximum
// holds two decimals of its suffix unit (1234 is kept as "1.23K" and reads back as 1230).
// It may recover on its own after a quiet delay of game time, shows a bar and pooled damage
// numbers, and tells its owner through its events.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GamePlay/BigMoneyNew.h"
#include "game/core/GamePlay/FloatingDamageNew.h"
#include "game/core/GamePlay/HealthBarNew.h"
#include "modules/zem/Animations/SingleAnimation.h"
#include "modules/zem/Common/DelayCaller.h"

class HealthNew : public engine::Behaviour {
public:
    bool hideHealthBar = true;  // hide the bar's object when the component starts
    std::string maxHP;          // with a suffix ("1.50K"); rewritten by SetMaxHealth
    engine::Ref<HealthBarNew> bar;
    engine::Ref<engine::ParticleSystem> healingParticle;  // played on each heal, optional
    bool autoRecover = false;
    float recoverPercent = 0;                // share of the maximum healed per recovery step (0.1: a tenth)
    ZemExtension::DelayCaller recoverDelay;  // game time
    std::vector<engine::Ref<ZemExtension::SingleAnimation>> animations;  // played on every hit
    engine::Ref<FloatingDamageNew> floatingText;                         // template, optional

    engine::Event<const BigMoneyNew&, const BigMoneyNew&> OnHPChanged;  // current, max
    engine::Event<> OnTakeDamage;
    engine::Event<> OnHealing;
    // Raised by every damage that leaves the hit points at 0: owners test IsAlive first.
    engine::Event<> OnDeath;
    engine::Event<> OnHealthFull;

    float lastTimeInteract = 0;  // game time of the last damage or heal

    // Full hit points; the bar hidden when asked. A maximum that does not read, or is out of
    // normal form, is warned about: one that does not read counts as 0, dead from the start.
    void Start() override;
    // Recovery: one step per delay while alive and below the maximum.
    void Update() override;

    const BigMoneyNew& CurrentHP() const { return currentHP; }
    // Clamped to [0, maximum]; raises OnHPChanged and updates the bar.
    void SetCurrentHP(const BigMoneyNew& value);
    // The maximum, parsed from its text again.
    BigMoneyNew MaxHPBig() const;
    bool IsAlive() const { return !currentHP.IsZero(); }
    float Percent() const;

    void TakeDamage(const BigMoneyNew& amount);
    // Nothing at all when already full.
    void Heal(const BigMoneyNew& amount);
    // Heals to the maximum, then raises OnHealthFull (also when already full).
    void HealFull();
    // A maximum below 1 becomes 1; it is kept as its printed form.
    void SetMaxHealth(const BigMoneyNew& newMaxHealth, bool resetCurrentHealth);

    void Fields(engine::FieldVisitor& v) {
        v.Field("hideHealthBar", hideHealthBar);
        v.Field("maxHP", maxHP);
        v.Field("bar", bar);
        v.Field("healingParticle", healingParticle);
        v.Field("autoRecover", autoRecover);
        v.Field("recoverPercent", recoverPercent);
        v.Field("recoverDelay", recoverDelay);
        v.Field("animations", animations);
        v.Field("floatingText", floatingText);
    }

private:
    void HideBar();

    BigMoneyNew currentHP;
};
