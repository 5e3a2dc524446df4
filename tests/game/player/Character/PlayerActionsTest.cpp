// The player's actions, damage and life, on the boot scene's managers in a loaded world.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/LocalAnalytics.h"
#include "game/core/Datas/GameConfigsQXNew.h"
#include "game/core/GamePlay/Attackable/RendererEffectorNew.h"
#include "game/core/GamePlay/Map/InteractableObjectQXNew.h"
#include "game/player/Input/InputManagerQXNew.h"
#include "tests/game/core/Managers/BootFixture.h"
#include "tests/game/player/Character/HumanoidFixture.h"

namespace startup::testing {
namespace {

using engine::GameObject;

// Actions are tried once a frame, so a measured time can be late by up to this much.
constexpr float kFrame = 1.f / 60;

// Game times at which the player used it.
class Target : public InteractableObjectQXNew {
public:
    std::vector<float> uses;
    void BeInteract(PlayerQXNew&) override { uses.push_back(engine::Time::GameTime()); }
    void Init(bool) override {}
};

// The boot scene's player given what this half needs: a model whose action clip sends its start
// event at 0.1 s and its hit at 0.3 s, health of 100, a hit flash, the interactable sensor with
// one target in it, three attack particles and a view setting per view.
class PlayerActionsTest : public BootFixture {
protected:
    PlayerActionsTest() {
        engine.AddSystem<engine::AnimatorSystem>();
        BootInWorld();
        auto configs = std::make_shared<GameConfigsQXNew>();
        // The views differ in radius, 0.5 against 0.3, and in the graphic's depth, 0 against -0.4,
        // so a test can tell from the player which settings are applied.
        configs->TPSConfigs.PlayerRadius = 0.5f;
        configs->FPSConfigs.PlayerRadius = 0.3f;
        configs->FPSConfigs.GraphicLocalPosition = {0, 0, -0.4f};
        gameplay->configs = configs;

        PlayerQXNew& player = Player();
        GameObject& graphicObject = *GameObject::Create("Graphic", &player.transform());
        GameObject& modelObject = *GameObject::Create("Model", &graphicObject.transform());
        auto& model = modelObject.AddComponent<CharacterModelQXNew>();
        model.animator = &humanoid_fixture::AddHumanoid(modelObject, humanoid_fixture::Controller());
        player.graphic = &graphicObject.AddComponent<CharacterGraphicQXNew>();

        auto& health = player.gameObject().AddComponent<HealthNew>();
        health.maxHP = "100";
        player.health = &health;

        // The blink effect swaps the material on this renderer. Skin and flash are built with
        // different shaders, which is what Flashed relies on.
        auto& renderer = graphicObject.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(skin);
        auto& blink = graphicObject.AddComponent<RendererEffectorNew>();
        blink._renderer = renderer;
        blink.defaultMaterial = skin;
        blink.highlightMaterial = flash;
        auto& effector = player.gameObject().AddComponent<EffectorControllerNew>();
        effector.effects.push_back(blink);
        player.effector = &effector;

        for (int i = 0; i < 3; ++i) {
            GameObject* particle = GameObject::Create("Attack" + std::to_string(i), &player.transform());
            auto& system = particle->AddComponent<engine::ParticleSystem>();
            // The combo test asks which particle is playing, so none may run before an attack
            // starts it.
            system.Stop();
            player.attackParticles.push_back(&system);
        }
        player.maxAttackComb = 3;
        // The authored delay between a hit and the next action; the expected times in the gate and
        // buffer tests are worked out from it.
        player.delayFullComb.timeDelay = 0.5f;

        GameObject& sensorObject = *GameObject::Create("Sensor", &player.transform());
        player.attacker = &sensorObject.AddComponent<InteractableTriggerQXNew>();
        GameObject& targetObject = *GameObject::Create("Target");
        targetObject.transform().SetPosition(player.transform().Position() + engine::Vector3{1, 0, 0});
        target = &targetObject.AddComponent<Target>();
        target->mainCollider = &targetObject.AddComponent<engine::BoxCollider>();
        // The target is handed to the sensor directly, so no test depends on physics finding the
        // overlap first.
        player.attacker->AddObj(*target);

        GameObject& ground = *GameObject::Create("Ground");
        // The box is 1 high and centred 0.5 below the player, which puts its top exactly at the
        // player's position.
        ground.transform().SetPosition(player.transform().Position() + engine::Vector3{0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
        Step();
        // A slight downward speed lets the check find the ground, so that each test starts with a
        // grounded player.
        player.mover->SetFallVelocity(-1);
        player.mover->Check();
        EXPECT_TRUE(player.mover->isGrounded());
    }

    CharacterAnimatorQXNew& Animator() const { return *Player().graphic->Model()->animator; }
    float Radius() const { return Player().mover->Controller()->Radius(); }
    // The renderer shows its own copy of the hit material.
    bool Flashed() const {
        // Comparing the materials themselves would fail because of that copy, so the shader stands
        // for the material: the copy keeps the one it was made with.
        return Player()
                   .graphic->gameObject()
                   .GetComponent<engine::MeshRenderer>()
                   ->SharedMaterial()
                   ->Shader() == flash->Shader();
    }

    // Frames of pressing the action every frame, until done or 5 s have passed.
    void HoldActionUntil(const std::function<bool()>& done) {
        // The condition is read before each frame, so one that already holds costs no time. It is
        // read again only after CheckAction, so an action started in the frame of a hit is already
        // visible when the loop ends.
        for (int i = 0; i < 300 && !done(); ++i) {
            Step();
            Player().CheckAction();
        }
        ASSERT_TRUE(done());
    }

    // One frame with the action button pressed down.
    void Press() {
        // The input manager is created on the first press and reused by later ones. The flag is
        // set before the step so that the player sees it in that frame's update.
        if (!InputManagerQXNew::Ins()) GameObject::Create("Input")->AddComponent<InputManagerQXNew>();
        InputManagerQXNew::Ins()->GetInputData("Action").IsPressDown = true;
        Step();
    }

    // Returns the parameters of every logged event with this name, in the order they were written.
    // They come back as compact JSON text, so a test compares whole strings, without spaces.
    std::vector<std::string> Sent(const std::string& name) const {
        std::vector<std::string> sent;
        for (const auto& line : ReadJsonLines(engine::LocalAnalytics::FileName)) {
            if (line.value("event", "") == name) sent.push_back(line["parameters"].dump());
        }
        return sent;
    }

    // Both materials are initialised before the constructor body runs, which is why it can hand
    // them out although they are declared down here.
    std::shared_ptr<engine::Material> skin = std::make_shared<engine::Material>("Skin", "Standard");
    std::shared_ptr<engine::Material> flash = std::make_shared<engine::Material>("Hit", "Highlight");
    Target* target = nullptr;
};

struct GateCase {
    const char* name;
    ActionType type;
    // The number of combo steps. With 1, every step is also the last one, which is what makes a
    // click wait.
    int maxAttackComb;
    std::vector<bool> speedBoosts;  // raised in order before the first press
    float gap;                      // seconds from a hit until the held action starts again
};

class ActionGateTest : public PlayerActionsTest, public ::testing::WithParamInterface<GateCase> {};

// Measures from the hit, not from the start of the action: the target notes the game time it was
// used, and the held action is then tried every frame until a new one begins.
TEST_P(ActionGateTest, AHeldActionStartsAgainOnceTheGateOpensAfterTheHit) {
    const GateCase& c = GetParam();
    PlayerQXNew& player = Player();
    target->ActionType = c.type;
    player.maxAttackComb = c.maxAttackComb;
    // Raising true and then false is a case of its own, because ending a boost does not bring the
    // authored delay back.
    for (bool on : c.speedBoosts)
        player.BoostSpeed(on);

    player.CheckAction();
    ASSERT_TRUE(Animator().IsDoingAction()) << "the gate is open at first";
    HoldActionUntil([&] { return target->uses.size() == 1; });
    const float hit = target->uses[0];
    // The hit ends the action, so this waits for the next one to start. With a gap of 0 that can
    // be the very frame of the hit.
    HoldActionUntil([&] { return Animator().IsDoingAction(); });
    const float gap = engine::Time::GameTime() - hit;
    // With a delay of 0.5 s the next start must fall between 0.5 and about 0.517 s after the hit.
    // The 1e-4 absorbs rounding in the float times.
    EXPECT_GE(gap, c.gap - 1e-4f);
    EXPECT_LT(gap, c.gap + kFrame + 1e-4f) << "the first frame the gate allows";
}

// A boost cuts the wait to 0.01 s, and after it the wait is 0.25 s, half the authored one. An
// attack waits even in the middle of a combo, a click only on the last step.
INSTANTIATE_TEST_SUITE_P(
    Gates, ActionGateTest,
    ::testing::Values(GateCase{"AuthoredDelay", ActionType::Attack, 3, {}, 0.5f},
                      GateCase{"SpeedBoost", ActionType::Attack, 3, {true}, 0.01f},
                      GateCase{"AfterASpeedBoost", ActionType::Attack, 3, {true, false}, 0.25f},
                      // The check only reads the gate: a click that is not a last combo step
                      // leaves it open.
                      GateCase{"ClickMidCombo", ActionType::Click, 3, {}, 0},
                      GateCase{"ClickOnTheLastComboStep", ActionType::Click, 1, {}, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

struct BufferCase {
    const char* name;
    float actionBufferTime;
    bool secondAction;  // the press made during the first action is kept until the gate opens
};

class PressBufferTest : public PlayerActionsTest, public ::testing::WithParamInterface<BufferCase> {};

// With auto attack off, only the two presses can cause a hit, so the number of uses tells whether
// the second press was kept.
TEST_P(PressBufferTest, APressRefusedDuringAnActionIsRetriedForTheBufferTime) {
    const BufferCase& c = GetParam();
    PlayerQXNew& player = Player();
    player.autoAttack = false;
    player.actionBufferTime = c.actionBufferTime;
    Press();
    ASSERT_TRUE(Animator().IsDoingAction());
    StepSeconds(0.1);
    Press();  // refused: the first action still runs
    // With a buffer of 1 s, the press made at 0.1 s is retried until 1.1 s. The gate opens at
    // about 0.8 s and the second hit follows at about 1.1 s, well within this wait.
    StepSeconds(2);
    ASSERT_EQ(target->uses.size(), c.secondAction ? 2u : 1u);
    if (c.secondAction) {
        // The real distance is nearer 0.8 s, the gate's 0.5 s and then 0.3 s of clip before the
        // hit.
        EXPECT_GT(target->uses[1] - target->uses[0], 0.5f) << "after the gate's delay";
    }
}

// The hit comes 0.3 s into the action and the gate then stays shut for 0.5 s, so a press 0.1 s
// in needs a buffer of more than 0.7 s.
INSTANTIATE_TEST_SUITE_P(Buffers, PressBufferTest,
                         ::testing::Values(BufferCase{"OutlastsTheGate", 1, true},
                                           BufferCase{"EndsBeforeTheGateOpens", 0.3f, false},
                                           BufferCase{"None", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AutoCase {
    const char* name;
    bool askedOn;  // the HUD's button turns it on, else it stays off
    bool moving;
    bool hits;
};

class AutoAttackTest : public PlayerActionsTest, public ::testing::WithParamInterface<AutoCase> {};

// No button is pressed here, so any hit comes from auto attack alone. The moving case shows that
// movement input holds it back even when it is on.
TEST_P(AutoAttackTest, AutoAttackHitsWhileStandingStillWithoutAPress) {
    const AutoCase& c = GetParam();
    PlayerQXNew& player = Player();
    player.autoAttack = false;
    if (c.askedOn) {
        // The HUD's button reaches the player through this static callback. It is checked first
        // because calling an empty one would end the test with an exception instead of a clear
        // failure.
        ASSERT_TRUE(PlayerQXNew::OnAutoAttack);
        EXPECT_TRUE(PlayerQXNew::OnAutoAttack()) << "the answer is the new state";
    }
    // 120 frames are 2 s. A round takes about 0.8 s, 0.3 s to the hit and 0.5 s of gate, so
    // standing still gives hits near 0.3, 1.1 and 1.9 s; asking for two leaves some slack.
    for (int i = 0; i < 120; ++i) {
        if (c.moving) player.OnChangeMovementInput({0, 1});
        Step();
    }
    if (c.hits) {
        EXPECT_GE(target->uses.size(), 2u) << "one hit after another, the gate between them";
    } else {
        EXPECT_TRUE(target->uses.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Auto, AutoAttackTest,
                         ::testing::Values(AutoCase{"OnStandingStill", true, false, true},
                                           AutoCase{"OnMoving", true, true, false},
                                           AutoCase{"Off", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerActionsTest, TheComboStepPicksTheParticleAndStepsOnlyWithinTheBuffer) {
    PlayerQXNew& player = Player();
    player.autoAttack = false;  // no hits but those asked for
    player.comboBufferTime = 1;
    // Starting at step 1 instead of 0 proves that the particle is chosen by the step and is not
    // simply the first in the list.
    player.attackComb = 1;
    player.CheckAction();
    HoldActionUntil([&] { return player.attackParticles[1]->IsPlaying(); });
    EXPECT_TRUE(target->uses.empty()) << "the particle comes with the clip's start, before the hit";
    EXPECT_FALSE(player.attackParticles[0]->IsPlaying());
    HoldActionUntil([&] { return target->uses.size() == 1; });

    std::vector<int> steps;
    // With three steps the count goes from 1 to 2, wraps to 0 and reaches 1 again. No time passes
    // between the calls, so the buffer cannot run out.
    for (int i = 0; i < 3; ++i) {
        player.IncreaseAttackCombo();
        steps.push_back(player.attackComb);
    }
    EXPECT_EQ(steps, (std::vector<int>{2, 0, 1})) << "within the buffer it steps and wraps";
    EXPECT_EQ(Animator().Animator()->GetInteger("AttackType"), 1);

    // Just over the 1 s buffer. Had the combo still counted, the next step from 1 would be 2 and
    // not 0.
    StepSeconds(1.1);
    player.IncreaseAttackCombo();
    EXPECT_EQ(player.attackComb, 0) << "past the buffer it starts over";
    EXPECT_EQ(Animator().Animator()->GetInteger("AttackType"), 0);
}

struct HitCase {
    const char* name;
    bool invincible;
    bool defenseBoost;
    double amount;
    double hpAfter;
    bool flash;
};

class TakeDamageTest : public PlayerActionsTest, public ::testing::WithParamInterface<HitCase> {};

// One hit on a player with 100 health, checking three results together: the health left, whether
// the player lives, and whether the hit material shows.
TEST_P(TakeDamageTest, AHitFlashesAndTakesHealthUnlessShielded) {
    const HitCase& c = GetParam();
    PlayerQXNew& player = Player();
    player.ToggleShield(c.invincible);
    player.BoostDefense(c.defenseBoost);
    player.TakeDamage(BigMoneyNew(c.amount), "bot");
    EXPECT_EQ(player.health->CurrentHP(), BigMoneyNew(c.hpAfter));
    EXPECT_EQ(player.IsAlive, c.hpAfter > 0);
    EXPECT_EQ(Flashed(), c.flash);
}

// The defence boost halves the damage: 199 becomes 99.5 and leaves 0.5, still alive, while 200
// becomes 100 and leaves exactly 0, which counts as dead. The flash follows the hit, not the
// health, so only invincibility stops it.
INSTANTIATE_TEST_SUITE_P(Hits, TakeDamageTest,
                         ::testing::Values(HitCase{"Plain", false, false, 40, 60, true},
                                           HitCase{"Invincible", true, false, 40, 100, false},
                                           HitCase{"DefenseJustShortOfLethal", false, true, 199, 0.5, true},
                                           HitCase{"DefenseExactlyLethal", false, true, 200, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerActionsTest, DeathRunsOnceAndAHitAfterItChangesNothing) {
    // The analytics event carries this level as text, hence the quoted 7 expected below.
    engine::Prefs::SetInt("player_level", 7);
    PlayerQXNew& player = Player();
    player.ActiveIfAlive();
    // The HUD has to be open before the hit, or finding it closed afterwards would prove nothing.
    ASSERT_TRUE(IsOpen("PlayGUIQXNew"));
    std::vector<std::string> heard;
    PlayerQXNew::OnDead().Subscribe(player, [&] { heard.push_back("dead"); });
    player.OnDie.Subscribe(player,
                           [&](bool canRevive) { heard.push_back(canRevive ? "die, revive" : "die"); });
    engine::LogCapture log;

    // The first hit takes all 100 health. The second names another killer, so any trace of it in
    // the log or the analytics can be told apart.
    player.TakeDamage(BigMoneyNew(100), "police_bot");
    player.TakeDamage(BigMoneyNew(100), "saw");
    // Gives anything that follows a death with a delay time to happen, including a wrong second
    // event or offer.
    StepSeconds(3);

    EXPECT_FALSE(player.IsAlive);
    EXPECT_EQ(heard, (std::vector<std::string>{"dead", "die, revive"}));
    EXPECT_EQ(Animator().CurrentState(), AnimationState::Dead);
    EXPECT_FALSE(IsOpen("PlayGUIQXNew"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "police_bot"));
    EXPECT_FALSE(log.Contains("saw"));
    EXPECT_EQ(Sent("die"), std::vector<std::string>{R"({"kill_by":"police_bot","level":"7"})"});
    EXPECT_EQ(Sent("player_die").size(), 1u) << "one revive offer";

    // Cleared so that the next call has something to do: it activates the player even when dead
    // and holds back only the HUD.
    player.IsActivated = false;
    player.ActiveIfAlive();
    EXPECT_TRUE(player.IsActivated);
    EXPECT_FALSE(IsOpen("PlayGUIQXNew")) << "a dead player gets no HUD";
}

TEST_F(PlayerActionsTest, DeathShowsThirdPersonAndReviveReturnsToTheSavedView) {
    PlayerQXNew& player = Player();
    // The saved view and the shown view are set separately. Both start as first person, so the
    // switch on death is visible and the saved value can be seen to stay.
    DataManagerQXNew::Ins()->SetIsTPS(false);
    player.ToggleView(false);
    EXPECT_FLOAT_EQ(Radius(), 0.3f);
    EXPECT_FLOAT_EQ(player.graphic->transform().LocalPosition().z, -0.4f);
    int revived = 0;
    PlayerQXNew::OnRevive().Subscribe(player, [&] { ++revived; });

    player.TakeDamage(BigMoneyNew(100), "saw");
    EXPECT_TRUE(player.isTPS);
    EXPECT_TRUE(player.graphic->IsTps());
    EXPECT_FLOAT_EQ(Radius(), 0.5f);
    EXPECT_FLOAT_EQ(player.graphic->transform().LocalPosition().z, 0);
    EXPECT_FALSE(DataManagerQXNew::Ins()->IsTPS()) << "the saved view stays";

    // The view to return to comes from the saved setting, which death left at first person, so the
    // radius goes back from 0.5 to 0.3.
    player.ReviveNew();
    EXPECT_TRUE(player.IsAlive);
    EXPECT_FALSE(player.isTPS);
    EXPECT_FALSE(player.graphic->IsTps());
    EXPECT_FLOAT_EQ(Radius(), 0.3f);
    EXPECT_EQ(player.health->CurrentHP(), BigMoneyNew(100));
    EXPECT_EQ(revived, 1);
    EXPECT_TRUE(IsOpen("PlayGUIQXNew"));
    EXPECT_EQ(player.transform().Parent(), &gameplay->transform()) << "it stays under the manager";
}

TEST_F(PlayerActionsTest, NewStatsResetTheHealthAndTheDamageBoostDoublesTheHit) {
    PlayerQXNew& player = Player();
    // Brings the health down to 70 first, so that 250 afterwards shows a full reset and not just a
    // higher maximum.
    player.TakeDamage(BigMoneyNew(30), "bot");
    player.ChangeStats(BigMoneyNew(250), BigMoneyNew(12));
    EXPECT_EQ(player.health->CurrentHP(), BigMoneyNew(250));
    EXPECT_EQ(player.GetAttackDamage(), BigMoneyNew(12));
    // The boost is applied when the damage is asked for, 12 becoming 24, so switching it off needs
    // no restoring of the stat.
    player.BoostDamage(true);
    EXPECT_EQ(player.GetAttackDamage(), BigMoneyNew(24));
    EXPECT_EQ(player.damage, BigMoneyNew(12)) << "the boost leaves the stat alone";
    player.BoostDamage(false);
    EXPECT_EQ(player.GetAttackDamage(), BigMoneyNew(12));
}

}  // namespace
}  // namespace startup::testing
