/*
 * Checks hit points from the authored maximum through damage, healing, recovery and death, with
 * the bar, events, particles and damage numbers that go with them. Make builds an enemy with a bar
 * and steps a frame to start it; Listen then records its events as texts, so tests can compare
 * their order as well as their content. Fades of damage numbers run on real time and recovery on
 * game time, so tests either step the frames directly or run until a game time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlay/ConvertNumber.h"
#include "game/core/GamePlay/HealthNew.h"
#include "tests/support/EngineFixture.h"

namespace {

// Counts how often it is played and never calls the finish callback, so nothing under test may
// wait for that callback.
class CountingAnimation : public ZemExtension::SingleAnimation {
public:
    void Play(std::function<void()>) override { ++plays; }
    void Stop() override {}
    int plays = 0;
};

BigMoneyNew Amount(double value) {
    return BigMoneyNew(value);
}

class HealthTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    // An enemy with a bar, started with this maximum.
    HealthNew& Make(const std::string& maxHP) {
        engine::GameObject* barObject = engine::GameObject::Create("Bar");
        HealthBarNew& bar = barObject->AddComponent<HealthBarNew>();
        bar.fillImage = barObject->AddComponent<engine::Image>();
        bar.healthTextP = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
        engine::GameObject* enemy = engine::GameObject::Create("Enemy");
        health = &enemy->AddComponent<HealthNew>();
        // The maximum and the bar must be set before the step below, because the component reads
        // the text and sets its hit points when it starts. A second Make points health at the new
        // enemy.
        health->maxHP = maxHP;
        health->bar = bar;
        health->hideHealthBar = false;
        Step();
        return *health;
    }
    // Records the events in the order they are raised.
    void Listen() {
        // Needs Make first, as it subscribes to the current enemy. Amounts are recorded as
        // printed, so "hp 90/100" means current over maximum.
        health->OnHPChanged.Subscribe([this](const BigMoneyNew& current, const BigMoneyNew& max) {
            told.push_back("hp " + current.ToString() + "/" + max.ToString());
        });
        health->OnTakeDamage.Subscribe([this] { told.push_back("damage"); });
        health->OnHealing.Subscribe([this] { told.push_back("healing"); });
        health->OnDeath.Subscribe([this] { told.push_back("death"); });
        health->OnHealthFull.Subscribe([this] { told.push_back("full"); });
    }
    // Stops at the first frame at or past the given time, up to 0.05 s late. With time scale 0
    // game time would stand still and this loop would not end.
    void RunUntilGameTime(double seconds) {
        while (engine::Time::GameTimeAsDouble() < seconds)
            Step(1, 0.05);
    }
    std::string HP() const { return health->CurrentHP().ToString(); }
    HealthBarNew& Bar() const { return *health->bar; }

    HealthNew* health = nullptr;
    std::vector<std::string> told;
};

// The maximum is stored as text, so digits that are not printed are lost: 1234 is kept as "1.23K"
// and reads back as 1230. Hit points are reset from that kept value, which keeps current and
// maximum equal.
TEST_F(HealthTest, MaximumKeepsOnlyItsPrintedForm) {
    struct Case {
        double set;
        const char* stored;
        double readBack;
    };
    const Case cases[] = {
        {0.5, "1", 1},  // below 1 becomes 1
        {1234, "1.23K", 1230},
        {1500000, "1.50M", 1500000},
    };
    Make("100");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        health->SetMaxHealth(Amount(c.set), true);
        EXPECT_EQ(health->maxHP, c.stored);
        // The margin is one millionth of the value, because 1.23 times 1000 need not be exactly
        // 1230 in doubles.
        EXPECT_NEAR(MoneyNew::ConvertNumber::ToDouble(health->MaxHPBig()), c.readBack, 1e-6 * c.readBack);
        EXPECT_EQ(HP(), health->MaxHPBig().ToString()) << "reset to the maximum as kept";
    }
    health->SetMaxHealth(Amount(3000000), false);
    EXPECT_EQ(health->maxHP, "3M");
    EXPECT_EQ(HP(), "1.50M") << "kept when not reset";
}

// At full health Heal raises no event and starts no particles. Below it, 90 + 30 is capped at 100,
// and the change event comes both before and after the healing event.
TEST_F(HealthTest, HealingAtFullDoesNothingAndBelowItRaisesTheChangeTwice) {
    Make("100");
    auto& particle = engine::GameObject::Create("Sparkles")->AddComponent<engine::ParticleSystem>();
    // Stopped first, so that a playing system later can only come from a heal.
    particle.Stop();
    health->healingParticle = particle;
    Listen();

    health->Heal(Amount(30));
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(particle.IsPlaying());

    health->TakeDamage(Amount(10));
    // Drops the events of the hit, leaving the list to the heal alone.
    told.clear();
    health->Heal(Amount(30));
    EXPECT_EQ(HP(), "100");
    EXPECT_EQ(told, (std::vector<std::string>{"hp 100/100", "healing", "hp 100/100"}));
    EXPECT_TRUE(particle.IsPlaying());
    EXPECT_EQ(Bar().healthTextP->GetText(), "100 / 100");

    told.clear();
    health->HealFull();
    EXPECT_EQ(told, (std::vector<std::string>{"full"})) << "full already: only the full event";
}

// 100 minus 150 ends at 0, not below. The change is raised before damage and death, so listeners
// to those two already find the new amount. A dead enemy still accepts hits and raises death
// again, so a listener that gives a reward must expect repeats.
TEST_F(HealthTest, DamageBeyondTheHitPointsKillsHidesTheBarAndKillsAgainOnEveryHit) {
    Make("100");
    auto& hit = health->gameObject().AddComponent<CountingAnimation>();
    health->animations = {hit};
    Listen();

    health->TakeDamage(Amount(150));
    EXPECT_EQ(HP(), "0");
    EXPECT_FALSE(health->IsAlive());
    EXPECT_EQ(told, (std::vector<std::string>{"hp 0/100", "damage", "death"}));
    EXPECT_FALSE(Bar().gameObject().ActiveSelf());
    EXPECT_EQ(Bar().fillImage->FillAmount(), 0);
    EXPECT_EQ(Bar().healthTextP->GetText(), "0 / 100");
    EXPECT_EQ(hit.plays, 1);

    told.clear();
    health->TakeDamage(Amount(1));
    EXPECT_EQ(told, (std::vector<std::string>{"hp 0/100", "damage", "death"}));
    EXPECT_EQ(hit.plays, 2);
}

TEST_F(HealthTest, RecoveryHealsAShareOneDelayAfterTheHitAndThenEveryDelayUntilFull) {
    Make("100");
    health->autoRecover = true;
    health->recoverPercent = 0.1f;
    health->recoverDelay.SetDelayTime(3);
    // Ten seconds pass before the hit, so a delay counted from the start would already be over.
    // Still having 50 at 12.9 shows that the hit starts the 3 s anew. From 13 on, each delay adds
    // a tenth of the maximum, which is 10.
    RunUntilGameTime(10);
    health->TakeDamage(Amount(50));

    struct Checkpoint {
        double at;
        const char* hp;
    };
    // The gate re-arms from the frame that passed it, so later steps may come a frame late.
    const Checkpoint timeline[] = {{12.9, "50"}, {13.1, "60"}, {15.9, "60"},  {16.2, "70"},
                                   {19.5, "80"}, {22.5, "90"}, {25.5, "100"}, {40, "100"}};
    for (const Checkpoint& c : timeline) {
        RunUntilGameTime(c.at);
        EXPECT_EQ(HP(), c.hp) << "at " << c.at;
    }

    // Several more delays pass before 80, enough for recovery to show if it also worked at zero.
    health->TakeDamage(Amount(500));
    RunUntilGameTime(80);
    EXPECT_FALSE(health->IsAlive()) << "recovery never brings back the dead";
}

TEST_F(HealthTest, HitShowsAPooledDamageNumberThatLeavesWhilePaused) {
    Make("100");
    auto number = engine::GameObject::CreateDetached("DamageNumber");
    FloatingDamageNew& prefab = number->AddComponent<FloatingDamageNew>();
    prefab.textMesh = number->AddComponent<engine::Text>();
    prefab.canvasGroup = number->AddComponent<engine::CanvasGroup>();
    health->floatingText = prefab;
    health->transform().SetPosition({10, 0, 0});

    // Pausing stops game time, so the number can leave only if its fade runs on real time.
    engine::Time::SetTimeScale(0);
    health->TakeDamage(Amount(1500));
    auto* shown = engine::GameObject::FindObjectOfType<FloatingDamageNew>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->textMesh->GetText(), "-1.50K");
    // The number appears 2 above the enemy, with x shifted by up to half a unit to either side.
    // The shift varies, so x is checked as a range.
    const engine::Vector3 at = shown->transform().Position();
    EXPECT_GE(at.x, 9.5f);
    EXPECT_LE(at.x, 10.5f);
    EXPECT_EQ(at.y, 2);
    EXPECT_EQ(at.z, 0);

    // 175 steps of 0.01 s make 1.75 s, just past the life of a number.
    Step(175, 0.01);
    EXPECT_TRUE(shown->IsInPool());
}

// "abc" reads as zero, so the enemy starts with no hit points. "1500K" is still used, as 1.50M,
// but is reported, while "1.50K" is already in normal form and passes silently.
TEST_F(HealthTest, AuthoredMaximumThatDoesNotReadOrIsOutOfNormalFormIsWarnedAbout) {
    struct Case {
        const char* maxHP;
        bool warned;
        const char* hp;
    };
    const Case cases[] = {{"abc", true, "0"}, {"1500K", true, "1.50M"}, {"1.50K", false, "1.50K"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxHP);
        // Opened before Make, since the warning is logged while the enemy starts. A new capture
        // per case keeps an earlier warning from counting for a later one.
        engine::LogCapture log;
        Make(c.maxHP);
        EXPECT_EQ(HP(), c.hp);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "maxHP"), c.warned);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "Enemy"), c.warned) << "names the object";
    }
}

}  // namespace
