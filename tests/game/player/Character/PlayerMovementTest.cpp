// The player's movement: jumps and their count, crouching, flight, ladder and ledge, the rope
// swing, grounds that take over the landing, the dead ground and the teleport.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GamePlay/Map/IGroundObjectQXNew.h"
#include "game/core/GamePlay/Map/InteractableTriggerQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/player/Input/InputManagerQXNew.h"
#include "modules/zem/Joystick/ControlPositionJoyStick.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MotorSettings.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Each kind of surface has a layer of its own, so that a cast in the settings below can pick out
// the ones it is meant for.
constexpr int kPlayerLayer = 8;
constexpr int kLadderLayer = 9;
constexpr int kLedgeLayer = 10;
constexpr int kWallLayer = 11;
constexpr int kTrapLayer = 12;
constexpr float kSkin = 0.08f;  // the controller's gap to what it stands on
// The wall swing stops this far out plus 0.5, so the value has to match the radius the player's
// controller ends up with.
constexpr float kRadius = 0.5f;
constexpr float kFlySpeed = 4;

// A ground that takes the landing over when skip is set.
class TestGround : public engine::Behaviour, public IGroundObjectQXNew {
public:
    bool skip = false;
    int landed = 0;
    int standing = 0;
    void OnPlayerLanded(PlayerQXNew&) override { ++landed; }
    void OnPlayerStanding(PlayerQXNew&) override { ++standing; }
    bool IsSkipPlayerLanded(PlayerQXNew&) override { return skip; }
};

std::shared_ptr<SCharacter::SCharacterControllerConfigNew> MotorSettings() {
    auto config = game_testing::WalkingMotorSettings();
    config->CanClimbLadder = true;
    // Floors, ledges, walls and traps all count as ground. The ladder and player layers are left
    // out, so neither can be stood on by this cast.
    config->GroundCast.Layer = engine::LayerMask::Of(0) | engine::LayerMask::Of(kLedgeLayer) |
                               engine::LayerMask::Of(kWallLayer) | engine::LayerMask::Of(kTrapLayer);
    config->GroundCast.Distance = 0.2f;
    config->GroundCast.Direction = {0, -1, 0};
    config->LadderCast.Layer = engine::LayerMask::Of(kLadderLayer);
    config->LadderCast.Distance = 0.3f;
    // The ladder is looked for 1 m above the feet and up to 0.3 m along the cast's direction.
    config->LadderCast.StartOffset = {0, 1, 0};
    config->LadderCast.Direction = {0, 0, 1};
    SCharacter::ClimbConfig& climb = config->ClimbConfig;
    climb.Layer = engine::LayerMask::Of(kLedgeLayer);
    climb.RaycastDistance = 1;
    climb.RaycastRadius = 0.2f;
    climb.HandDistance = 0.3f;
    climb.BeginOffset = {0, 1, 0.6f};
    climb.TargetOffset = 0.5f;
    climb.TimeDo = 0.5f;
    return config;
}

std::shared_ptr<PlayerConfigQXNew> PlayerSettings() {
    auto config = std::make_shared<PlayerConfigQXNew>();
    // Falling speeds are negative, so the harder landing has the lower value.
    config->HardLandingVelocity = -15;
    config->NormalLandingVelocity = -8;
    config->JumpForce = 8;
    config->FlyVelocityLerpSpeed = 10;
    config->BaseFlyVelocity = kFlySpeed;
    config->ClimbLadderSpeed = 2;
    config->CrouchSpeedPercent = 0.5f;
    config->CastDeadGroundDistance = 2;
    config->SpeedUpAnimatorSpeed = 1.5f;
    // Only walls can cut a rope swing short; the floor is on another layer and does not stop it.
    config->Rope.ObstacleLayer = engine::LayerMask::Of(kWallLayer);
    config->Rope.DoRopeSpeed = 8;
    config->DeadGroundLayer = engine::LayerMask::Of(kTrapLayer);
    return config;
}

class PlayerMovementTest : public engine::testing::EngineWith<engine::PhysicsWorld, engine::TweenSystem> {
protected:
    PlayerMovementTest() {
        engine::Prefs::UseInMemoryStore();  // the hand saves what it holds
        mainCamera = &GameObject::Create("Camera")->AddComponent<engine::Camera>();
        input = &GameObject::Create("Input")->AddComponent<InputManagerQXNew>();
        // These events are static, so they count for whichever player exists. The input object
        // owns the subscriptions and is not among the built objects, so they last through every
        // case of the table.
        PlayerQXNew::OnJump().Subscribe(*input, [this] { ++jumps; });
        PlayerQXNew::OnHitTrapGround().Subscribe(*input, [this] { ++trapHits; });
    }

    GameObject* Built(GameObject& go) {
        // Whatever goes through here is destroyed by Clear; objects made as children go with their
        // parent.
        built.push_back(&go);
        return &go;
    }
    GameObject& Box(const std::string& name, Vector3 centre, Vector3 size, int layer = 0) {
        GameObject& box = *Built(*GameObject::Create(name));
        box.SetLayer(layer);
        box.transform().SetPosition(centre);
        box.AddComponent<engine::BoxCollider>().SetSize(size);
        return box;
    }
    // Top at y = 0.
    GameObject& Floor(int layer = 0) { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, layer); }

    void Spawn(Vector3 position) {
        GameObject& go = *Built(*GameObject::Create("Player"));
        // Kept inactive until every part is in place, because the player looks for its parts when
        // it is activated and reports the missing ones.
        go.SetActive(false);
        go.SetLayer(kPlayerLayer);
        go.transform().SetPosition(position);
        // The capsule's centre is 1 m above the object's origin, so positions in these tests are
        // those of the feet.
        go.AddComponent<engine::CharacterController>().SetCenter({0, 1, 0});
        GameObject& visual = *GameObject::Create("Graphic", &go.transform());
        auto& graphic = visual.AddComponent<CharacterGraphicQXNew>();
        graphic.main = &visual.transform();
        GameObject::Create("Model", &visual.transform())->AddComponent<CharacterModelQXNew>();
        GameObject::Create("Sensor", &go.transform())->AddComponent<InteractableTriggerQXNew>();
        auto& rig = GameObject::Create("Rotator", &go.transform())->AddComponent<RotatorQXNew>();
        auto& storage = go.AddComponent<StorageManagerQXNew>();
        storage.holder = GameObject::Create("Hand", &go.transform())->AddComponent<ItemHolderQXNew>();
        storage.holder->resetTransform = true;
        storage.backpack = GameObject::Create("Back", &go.transform())->AddComponent<BackPackQXNew>();

        motor = &go.AddComponent<SCharacter::SimpleCharacterControllerNew>();
        motor->configs = MotorSettings();
        motor->graphic = &visual.transform();
        motor->CanClimb = true;
        player = &go.AddComponent<PlayerQXNew>();
        player->configs = PlayerSettings();
        player->_mcamera = mainCamera;
        player->graphic = &graphic;
        player->mover = motor;
        player->rotator = &rig;
        player->storage = &storage;
        go.SetActive(true);
        player->IsActivated = true;
        // This event belongs to the player itself, so it is subscribed again for each spawned
        // player, unlike the static ones in the constructor.
        player->OnLanded.Subscribe([this](float) { ++landings; });
        motor->SetFallVelocity(-1);  // resting: the first check finds the ground
    }

    // Holds a binding for the frames (the input manager clears it after each).
    void Hold(const char* binding, int frames) {
        for (int i = 0; i < frames; ++i) {
            input->GetInputData(binding).IsPressing = true;
            Step();
        }
    }
    // Raises the joystick's input before each frame, as the joystick does every frame.
    void Push(engine::Vector2 stick, int frames) {
        for (int i = 0; i < frames; ++i) {
            player->OnChangeMovementInput(stick);
            Step();
        }
    }
    // Flight depends on the vehicle's flag alone, so the data needs no model or speed.
    void Fly() {
        auto jetpack = std::make_shared<VehicleDataQXNew>();
        jetpack->IsFly = true;
        player->graphic->SetVehicle(jetpack);
    }
    void Clear() {
        for (GameObject* go : built)
            engine::Destroy(go);
        built.clear();
        // The counters are cleared only after this step, so that anything raised while the old
        // objects go away does not count towards the next case.
        Step();
        jumps = landings = trapHits = 0;
    }
    Vector3 Position() const { return player->transform().Position(); }

    std::vector<GameObject*> built;
    engine::Camera* mainCamera = nullptr;
    InputManagerQXNew* input = nullptr;
    PlayerQXNew* player = nullptr;
    SCharacter::SimpleCharacterControllerNew* motor = nullptr;
    int jumps = 0, landings = 0, trapHits = 0;
};

// Each row builds its own small world, plays a short scene and states the counts it must end with.
// Position, vertical speed and trap hits are compared on top of that where the row asks for them.
TEST_F(PlayerMovementTest, JumpsCrouchFlightClimbsSwingsAndGrounds) {
    struct Case {
        const char* name;
        std::function<void()> play;
        int jumps;      // OnJump raised
        int jumpCount;  // at the end
        int landings;   // OnLanded raised
        std::optional<Vector3> position = std::nullopt;
        std::optional<float> verticalVelocity = std::nullopt;
        // A lower bound, as the fall may report the trap more than once; 0 is strict and allows no
        // hit.
        int trapHitsAtLeast = 0;
    };
    const auto onFloor = [&] {
        Floor();
        // Spawned one skin width above the floor, where the controller comes to rest, so starting
        // here does not count as a landing.
        Spawn({0, kSkin, 0});
        Step();
    };
    const auto inTheAir = [&] {
        Floor();
        Spawn({0, 6, 0});
        // Replaces the small downward speed set by Spawn, so the fall starts from rest.
        motor->SetFallVelocity(0);
        Step();  // walked off a ledge: no jump made yet
    };
    // RopeSwing only describes the movement; it has to be started as a routine on the player to
    // run.
    const auto swing = [&](Vector3 rope) { return player->StartRoutine(player->RopeSwing(rope)); };
    const auto untilEnded = [&](const engine::RoutineHandle& routine) {
        // The cap keeps a swing that never ends from hanging the test; the check after it reports
        // the failure.
        for (int frame = 0; frame < 300 && routine.IsRunning(); ++frame)
            Step();
        EXPECT_FALSE(routine.IsRunning());
        EXPECT_TRUE(motor->Controller()->Enabled()) << "the motor is on again";
    };
    const Case cases[] = {
        {"ground: one jump, a second refused",
         [&] {
             onFloor();
             player->Jump();
             // Ten frames take the player well off the floor, so the second press is made in the
             // air.
             Step(10);
             player->Jump();
         },
         1, 1, 0},
        {"ground, double jump on: a second in the air, a third refused",
         [&] {
             onFloor();
             player->DoubleJumpOn = true;
             player->Jump();
             Step(10);
             player->Jump();
             Step(5);
             player->Jump();
         },
         2, 2, 0},
        {"off a ledge: the count, not the ground, allows one jump",
         [&] {
             inTheAir();
             player->Jump();
             player->Jump();
         },
         1, 1, 0},
        {"off a ledge, double jump on: two",
         [&] {
             inTheAir();
             player->DoubleJumpOn = true;
             for (int i = 0; i < 3; ++i) {
                 player->Jump();
                 Step(3);
             }
         },
         2, 2, 0},
        {"a landing gives the jumps back",
         [&] {
             onFloor();
             player->Jump();
             // Long enough to come down again. The landing sets the count to 0, so the second jump
             // makes it 1 while two jumps have been raised in all.
             Step(90);
             player->Jump();
         },
         2, 1, 1},
        {"a skipping ground keeps the count and takes the landing",
         [&] {
             TestGround& ground = Floor().AddComponent<TestGround>();
             ground.skip = true;
             Spawn({0, kSkin, 0});
             Step();
             player->Jump();
             // The same wait as in the case before, but the ground keeps the landing to itself:
             // OnLanded is not raised, the count stays 1 and the next press is refused.
             Step(90);
             EXPECT_EQ(ground.landed, 1);
             EXPECT_GT(ground.standing, 0);
             player->Jump();
         },
         1, 1, 0},
        {"crouched, then airborne: stood up",
         [&] {
             onFloor();
             player->SetCrouch(true);
             EXPECT_TRUE(player->isCrouching);
             EXPECT_FLOAT_EQ(motor->Controller()->Height(), motor->crouchHeight);
             // Crouching does not prevent the jump; leaving the ground ends the crouch and brings
             // the full height back.
             player->Jump();
             Step(2);
             EXPECT_FALSE(player->isCrouching);
             EXPECT_FLOAT_EQ(motor->Controller()->Height(), motor->normalHeight);
         },
         1, 1, 0},
        {"flight up: no jump, the count held at 0",
         [&] {
             inTheAir();
             Fly();
             // The speed approaches its target gradually, so the key is held for enough frames to
             // come within the 0.05 allowed below.
             Hold("Up", 60);
             player->Jump();
         },
         0, 0, 0, std::nullopt, kFlySpeed},
        {"flight down",
         [&] {
             inTheAir();
             Fly();
             Hold("Down", 30);
         },
         0, 0, 0, std::nullopt, -kFlySpeed},
        {"flight, nothing held: hovering",
         [&] {
             inTheAir();
             Fly();
             // Some upward speed is built up first, so that 0 at the end shows it was braked and
             // not that it never moved.
             Hold("Up", 20);
             Step(60);
         },
         0, 0, 0, std::nullopt, 0.f},
        {"ladder: climbed at the ladder speed, no jump",
         [&] {
             onFloor();
             Box("Ladder", {0, 3, 1.2f}, {1, 6, 1}, kLadderLayer);  // face at z = 0.7
             // The capsule's front starts at z = 0.5, 0.2 short of the face, so the push brings
             // the ladder within reach of the cast.
             Push({0, 1}, 20);
             EXPECT_TRUE(motor->IsClimbingLadder());
             EXPECT_FLOAT_EQ(player->targetMoveSpeed(), player->configs->ClimbLadderSpeed);
             player->Jump();
         },
         0, 0, 0},
        {"ladder, carrying a two-handed item: not climbed",
         [&] {
             onFloor();
             Box("Ladder", {0, 3, 1.2f}, {1, 6, 1}, kLadderLayer);
             ItemQXNew& rocket = Built(*GameObject::Create("Rocket"))->AddComponent<ItemQXNew>();
             rocket.CarryType = CarryType::Rocket;
             player->storage->holder->Hold(&rocket);
             // The same push as on the free ladder. Twenty frames at the climbing speed of 2 could
             // lift the player by up to 0.67 m, so a height below 0.2 shows that no climb took
             // place.
             Push({0, 1}, 20);
             EXPECT_FALSE(motor->IsClimbingLadder());
             EXPECT_LT(Position().y, 0.2f);
         },
         0, 0, 0},
        {"ledge: the climb gives the jump back",
         [&] {
             Floor();
             Box("Ledge", {0, 1.1f, 2}, {4, 2.2f, 2}, kLedgeLayer);  // face at z = 1, top at 2.2
             // Starts in the air with the capsule's front at z = 0.9, just short of the face. The
             // jump makes the count 1, and catching the ledge sets it back to 0.
             Spawn({0, 0.8f, 0.4f});
             motor->SetFallVelocity(0);
             player->Jump();
             // The climb takes 0.5 s, or 30 frames, so after 15 it is still under way.
             Step(15);
             EXPECT_TRUE(motor->IsClimbing());
         },
         1, 0, 0},
        {"rope swing to open space: mirrored through the rope point, at its height",
         [&] {
             onFloor();
             // From z = 0 through the rope point at z = 2 the swing ends at z = 4. Only the
             // horizontal part is mirrored: the end height is the rope's 3, not nearly 6.
             const engine::RoutineHandle routine = swing({0, 3, 2});
             Step(10);
             EXPECT_FALSE(motor->Controller()->Enabled()) << "the motor is off while swinging";
             untilEnded(routine);
         },
         0, 0, 0, Vector3{0, 3, 4}},
        {"rope swing to a wall: stops the radius and 0.5 short of where it hit",
         [&] {
             onFloor();
             // A bar across the capsule's middle, its face at z = 3.
             Box("Wall", {0, 1.08f, 3.5f}, {4, 0.2f, 1}, kWallLayer);
             // Kept from before the swing, because the expected stopping point is measured along
             // the line that begins here.
             const Vector3 start = Position();
             untilEnded(swing({0, kSkin, 2}));
             // The hit lies on the face, on the line from the start through the end.
             const Vector3 along = engine::Vec3::Normalized(Position() - start);
             // Extends that line to the plane of the face at z = 3. A hit at height 1.08, for
             // example, lies 3 along and 1 up from the start, so stopping 1 m short of it ends
             // near y = 0.76, z = 2.05.
             const Vector3 hit = start + along * ((3 - start.z) / along.z);
             EXPECT_NEAR(engine::Vec3::Distance(Position(), hit), kRadius + 0.5f, 0.02f);
             // The bar reaches 0.1 above and below the capsule's middle, so a hit on its face must
             // lie within that range.
             EXPECT_NEAR(hit.y, 1.08f, 0.11f);
         },
         0, 0, 0},
        {"teleport mid-swing: the swing ends there, landing on the ground below",
         [&] {
             onFloor();
             const engine::RoutineHandle routine = swing({0, 3, 2});
             Step(10);
             GameObject& point = *Built(*GameObject::Create("Point"));
             point.transform().SetPosition({5, kSkin, 0});
             // The teleport has to switch the motor on at once, without waiting for a frame, or
             // the player could not fall to the floor afterwards. The swing had lifted the player,
             // so one landing counts.
             player->SetPosition(point.transform(), false);
             EXPECT_TRUE(motor->Controller()->Enabled());
             Step(60);
             EXPECT_FALSE(routine.IsRunning());
         },
         0, 0, 1, Vector3{5, kSkin, 0}},
        {"a fast fall onto the dead ground",
         [&] {
             // The floor is on the layer set as dead ground and carries the tag as well. It is
             // still solid ground, so the fall also raises one ordinary landing.
             Floor(kTrapLayer).SetTag("DeadGround");
             Spawn({0, 6, 0});
             motor->SetFallVelocity(0);
             Step(60);
         },
         0, 0, 1, std::nullopt, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        // Adds the row's name to every failure, as all rows share the checks below.
        SCOPED_TRACE(c.name);
        c.play();
        EXPECT_EQ(jumps, c.jumps);
        EXPECT_EQ(player->JumpCount(), c.jumpCount);
        EXPECT_EQ(landings, c.landings);
        if (c.position) {
            EXPECT_NEAR(engine::Vec3::Distance(Position(), *c.position), 0, 0.06f) << Position().z;
        }
        if (c.verticalVelocity) {
            EXPECT_NEAR(motor->Velocity().y, *c.verticalVelocity, 0.05f);
        }
        if (c.trapHitsAtLeast == 0) {
            EXPECT_EQ(trapHits, 0);
        } else {
            EXPECT_GE(trapHits, c.trapHitsAtLeast);
        }
        // Removes the player too, so nothing from this row can raise an event or be stood on in
        // the next.
        Clear();
    }
}

// The direction comes from the camera and the speed from how far the stick is pushed, so a half
// push must not be stretched to full length.
TEST_F(PlayerMovementTest, MoveInputTurnsWithTheCameraAndKeepsTheStickLength) {
    Floor();
    Spawn({0, kSkin, 0});
    mainCamera->transform().SetRotation(engine::Quat::Euler(0, 90, 0));
    Push({0, 0.5f}, 2);
    // Half a push forwards with the camera facing +x: half the base speed along +x.
    EXPECT_NEAR(motor->Velocity().x, 0.5f * player->configs->BaseMoveSpeed, 1e-3f);
    EXPECT_NEAR(motor->Velocity().z, 0, 1e-3f);

    // Both modifiers are on at once because their order matters: scaling first and adding the
    // boost afterwards would give a higher speed.
    player->IsSpeedUp = true;
    player->SetCrouch(true);
    Push({0, 1}, 1);
    EXPECT_NEAR(motor->Velocity().x,
                (player->configs->BaseMoveSpeed + player->configs->BoostSpeedValue) * 0.5f, 1e-3f)
        << "the boost is added, then crouching scales the sum";
}

TEST_F(PlayerMovementTest, APlayerMissingAPartNamesItAndStaysStill) {
    engine::LogCapture log;
    Floor();
    // Built by hand instead of with Spawn, so that the player gets only its settings and its
    // motor.
    GameObject& go = *Built(*GameObject::Create("Player"));
    go.SetActive(false);
    go.AddComponent<engine::CharacterController>().SetCenter({0, 1, 0});
    auto& motor = go.AddComponent<SCharacter::SimpleCharacterControllerNew>();
    motor.configs = MotorSettings();
    auto& lone = go.AddComponent<PlayerQXNew>();
    lone.configs = PlayerSettings();
    lone.mover = &motor;
    go.SetActive(true);
    lone.IsActivated = true;
    // A separate error is expected for each part, so that a broken setup can be mended from the
    // log alone.
    for (const char* part : {"_mcamera", "graphic", "rotator", "attacker"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("\"") + part + "\": missing")) << part;
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "\"mover\""));
    lone.Jump();
    // Raised as the joystick itself would do it, so the check covers a player that listens to the
    // input but must not act on it.
    ZemExtension::ControlPositionJoyStick::OnChangeMoveInput().Raise(engine::Vector2{1, 0});
    Step(10);
    EXPECT_EQ(jumps, 0);
    EXPECT_EQ(lone.JumpCount(), 0);
    EXPECT_EQ(motor.Velocity().x, 0);
}

}  // namespace
