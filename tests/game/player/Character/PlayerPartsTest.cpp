// The small parts beside the player: footsteps and particles, hand IK weights, weapon models.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ik/BipedIK.h"
#include "game/player/Character/PlayerEffectorQXNew.h"
#include "game/player/Character/PlayerIKQXNew.h"
#include "game/player/Character/WeaponControllerNew.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MotorSettings.h"

namespace {

using engine::GameObject;

// Holds a walking player with the effector wired to it, so each test changes one or two player
// flags and steps the engine. Walking footsteps are timed at 0.5 s and crouching ones at 1 s, far
// enough apart to tell which timer was re-armed.
class PlayerEffectorTest : public engine::testing::EngineFixture {
protected:
    PlayerEffectorTest() {
        GameObject* go = GameObject::Create("Player");
        // The object stays inactive until the last field is set, so no component becomes active
        // with a missing player, mover or particle.
        go->SetActive(false);
        motor = &go->AddComponent<SCharacter::SimpleCharacterControllerNew>();
        motor->configs = game_testing::WalkingMotorSettings();
        motor->normalHeight = 2;
        motor->crouchHeight = 1;
        player = &go->AddComponent<PlayerQXNew>();
        player->mover = motor;
        player->IsActivated = true;
        effector = &go->AddComponent<PlayerEffectorQXNew>();
        effector->player = player;
        effector->walkCaller.timeDelay = 0.5f;
        effector->crouchCaller.timeDelay = 1;
        // The dust sits on a child because the effector shows and hides it by the object's active
        // state, which must not switch the player off as well.
        GameObject* dust = GameObject::Create("Dust", &go->transform());
        effector->movingParticle = &dust->AddComponent<engine::ParticleSystem>();
        effector->speedParticle = &go->AddComponent<ParticlePlayerQXNew>();
        go->SetActive(true);
        Move(true);
    }
    // Sets the magnitude and the velocity together, so code reading either one sees the same
    // state: 1 along x when moving, 0 when standing.
    void Move(bool moving) {
        motor->moveMagnitude = moving ? 1.f : 0.f;
        motor->UpdateMoveVelocity({moving ? 1.f : 0.f, 0, 0});
    }

    SCharacter::SimpleCharacterControllerNew* motor = nullptr;
    PlayerQXNew* player = nullptr;
    PlayerEffectorQXNew* effector = nullptr;
};

TEST_F(PlayerEffectorTest, FootstepsKeepTheirRateAndStartOverWhenNotAllowed) {
    Step();
    EXPECT_NEAR(effector->walkCaller.GetTimeLeft(), 0.5f, 1e-4)
        << "the first step sounds at once and re-arms";
    Step(12);  // 0.2 s: still waiting
    EXPECT_NEAR(effector->walkCaller.GetTimeLeft(), 0.3f, 1e-3);

    player->IsActivated = false;
    // Thirty frames are a whole 0.5 s delay. A timer that merely went on counting from 0.3 s would
    // have run out here, so a full 0.5 s shows that it is held.
    Step(30);
    EXPECT_NEAR(effector->walkCaller.GetTimeLeft(), 0.5f, 1e-4)
        << "re-armed every frame while steps are not allowed";
    player->IsActivated = true;
    // 29 frames are about 0.483 s, just short of the delay, and two more pass 0.5 s. The 0.45
    // bound below leaves room for a frame that counts down after the re-arm.
    Step(29);
    EXPECT_GT(effector->walkCaller.GetTimeLeft(), 0) << "so the first step after waits a whole delay";
    Step(2);
    EXPECT_GT(effector->walkCaller.GetTimeLeft(), 0.45f) << "then it sounds and re-arms";

    player->isCrouching = true;
    Step();
    EXPECT_NEAR(effector->crouchCaller.GetTimeLeft(), 1, 1e-4) << "crouching steps at the crouch rate";
}

TEST_F(PlayerEffectorTest, ParticlesFollowSpeedAndMovingOnTheGround) {
    player->IsSpeedUp = true;
    Step();
    EXPECT_TRUE(effector->speedParticle->IsPlaying);
    EXPECT_TRUE(effector->movingParticle->gameObject().ActiveSelf());
    // Both signals are turned off after having been seen on, so an effect that starts but never
    // stops fails here.
    Move(false);
    player->IsSpeedUp = false;
    Step();
    EXPECT_FALSE(effector->speedParticle->IsPlaying);
    EXPECT_FALSE(effector->movingParticle->gameObject().ActiveSelf());
}

TEST(PlayerIKTest, HandWeightsEaseTowardsOnAndOffAndEachTypeSetsItsHand) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    GameObject* go = GameObject::Create("Skin");
    auto& ik = go->AddComponent<engine::BipedIK>();
    auto& hands = go->AddComponent<PlayerIKQXNew>();
    hands.ik = &ik;
    hands.handWeight = 0.8f;
    hands.handWeightChange = 5;
    hands.ToggleHandWeight(true);
    // The weight covers a share of the remaining gap equal to rate times frame time: 5 * 0.1 =
    // 0.5, so 0 goes halfway to 0.8, which is 0.4. A constant-speed change would have given 0.5.
    engine.Step(0.1, 1);
    EXPECT_FLOAT_EQ(hands.CurrentHandWeight(), 0.4f);
    for (engine::BipedLimb hand : {engine::BipedLimb::LeftArm, engine::BipedLimb::RightArm}) {
        EXPECT_FLOAT_EQ(ik.Effector(hand).positionWeight, 0.4f);
        EXPECT_FLOAT_EQ(ik.Effector(hand).rotationWeight, 0.4f);
    }
    // Here the share would be 5 * 1 = 5. It has to be capped at 1, or the weight would shoot past
    // 0.8.
    engine.Step(1, 1);
    EXPECT_FLOAT_EQ(hands.CurrentHandWeight(), 0.8f);
    hands.ToggleHandWeight(false);
    engine.Step(0.1, 1);
    EXPECT_FLOAT_EQ(hands.CurrentHandWeight(), 0.4f);

    // Type 0 is the right hand and type 1 the left. The two positions differ, so swapped hands
    // would show.
    hands.SetIK(0, {1, 2, 3}, engine::Quat::identity);
    hands.SetIK(1, {4, 5, 6}, engine::Quat::identity);
    EXPECT_EQ(ik.Effector(engine::BipedLimb::RightArm).position, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(ik.Effector(engine::BipedLimb::LeftArm).position, (engine::Vector3{4, 5, 6}));
}

class WeaponControllerTest : public engine::testing::EngineFixture {
protected:
    // Makes a new object on each call, so data passed to the controller is never the same pointer
    // as a model's own Data, and a model can be found only by its ID.
    static std::shared_ptr<WeaponDataNew> Weapon(const std::string& id) {
        auto data = std::make_shared<WeaponDataNew>();
        data->ID = id;
        return data;
    }
    WeaponControllerNew& MakeController(const std::vector<std::string>& ids) {
        GameObject* go = GameObject::Create("Hand");
        go->SetActive(false);
        auto& controller = go->AddComponent<WeaponControllerNew>();
        for (const std::string& id : ids) {
            // The id serves as both object name and data ID, which lets the tests compare the
            // result of Shown with plain ids.
            auto& weapon = GameObject::Create(id, &go->transform())->AddComponent<WeaponNew>();
            weapon.Data = Weapon(id);
            controller.weapons.emplace_back(weapon);
        }
        go->SetActive(true);
        return controller;
    }
    // Collects the shown models in list order. A second model left on makes the result longer, so
    // comparing it also proves that the others are hidden.
    static std::vector<std::string> Shown(const WeaponControllerNew& controller) {
        std::vector<std::string> shown;
        for (const auto& weapon : controller.weapons) {
            if (weapon->gameObject().ActiveSelf()) shown.push_back(weapon->Name());
        }
        return shown;
    }
};

TEST_F(WeaponControllerTest, TheEquippedWeaponAloneIsShownAndAnUnknownOneShowsTheFirst) {
    WeaponControllerNew& controller = MakeController({"Bat", "Axe", "Hammer"});
    const struct {
        std::shared_ptr<WeaponDataNew> data;
        std::vector<std::string> shown;
    } cases[] = {
        {Weapon("Axe"), {"Axe"}},
        {Weapon("Hammer"), {"Hammer"}},
        {Weapon("Sword"), {"Bat"}},
        {nullptr, {"Bat"}},
    };
    // The cases share one controller, so each switch must also hide the model of the case before.
    // For an unknown or null weapon the first model is shown, yet the equipped data remains
    // exactly what was passed in.
    for (const auto& c : cases) {
        controller.ActiveWeapon(c.data);
        EXPECT_EQ(Shown(controller), c.shown) << (c.data ? c.data->ID : "none");
        EXPECT_EQ(controller.EquipedWeaponData(), c.data);
    }
}

TEST_F(WeaponControllerTest, StartShowsTheWeaponInUseAndNoWeaponModelsIsNoOp) {
    WeaponControllerNew& controller = MakeController({"Bat", "Axe"});
    // Set before the first step, so the list is in place, though empty, when the controller
    // starts.
    controller.database = std::make_shared<ListWeaponDataNew>();
    Step();
    EXPECT_EQ(Shown(controller), std::vector<std::string>{"Bat"}) << "an empty weapon list: the first model";

    WeaponControllerNew& empty = MakeController({});
    const auto axe = Weapon("Axe");
    // With no models the call returns without storing the weapon, unlike an unknown ID among
    // existing models, which is stored.
    empty.ActiveWeapon(axe);
    EXPECT_EQ(empty.EquipedWeaponData(), nullptr);
}

}  // namespace
