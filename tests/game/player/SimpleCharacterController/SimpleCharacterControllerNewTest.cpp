#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/data/JsonRecord.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GamePlay/Map/IEnvForceGround.h"
#include "game/player/SimpleCharacterController/SimpleCharacterControllerNew.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MotorSettings.h"

namespace SCharacter {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kLadderLayer = 9;
constexpr int kLedgeLayer = 10;
constexpr int kPlayerLayer = 8;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kGravity = 20;
constexpr float kSkin = 0.08f;                        // the controller's gap to what it stands on
constexpr float kRestingVy = -1 - kGravity * kFrame;  // the snap, then one frame of gravity

// A ground that pushes whoever stands on it.
class TestForceGround : public engine::Behaviour, public IEnvForceGround {
public:
    Vector3 force{0, 0, 0};
    Vector3 Force() const override { return force; }
};

// Plays the player's part: input fields, then Check, an optional jump, then UpdateMovement.
class MotorDriver : public engine::Behaviour {
public:
    SimpleCharacterControllerNew* motor = nullptr;
    Vector3 move{0, 0, 0};
    float jumpForce = 0;  // jumps once, in the next frame

    void Update() override {
        motor->moveMagnitude = engine::Vec3::Magnitude(move);
        motor->UpdateMoveVelocity(move);
        motor->Check();
        if (jumpForce != 0) motor->Jump(std::exchange(jumpForce, 0.f));
        motor->UpdateMovement();
    }
};

std::shared_ptr<SCharacterControllerConfigNew> MakeConfig() {
    // Its no-slip distance of 0.25 is past the ground point's offset on a 20-degree slope.
    auto config = game_testing::WalkingMotorSettings();
    config->CanClimbLadder = true;
    config->Gravity = kGravity;
    config->GroundCast.Layer = engine::LayerMask::Of(0) | engine::LayerMask::Of(kLedgeLayer);
    config->GroundCast.Distance = 0.2f;
    config->GroundCast.Direction = {0, -1, 0};
    config->LadderCast.Layer = engine::LayerMask::Of(kLadderLayer);
    config->LadderCast.Distance = 0.3f;
    config->LadderCast.StartOffset = {0, 1, 0};
    config->LadderCast.Direction = {0, 0, 1};
    ClimbConfig& climb = config->ClimbConfig;
    climb.Layer = engine::LayerMask::Of(kLedgeLayer);
    climb.RaycastDistance = 1;
    climb.RaycastRadius = 0.2f;
    climb.HandDistance = 0.3f;
    climb.BeginOffset = {0, 1, 0.6f};
    climb.TargetOffset = 0.5f;
    climb.TimeDo = 0.5f;
    return config;
}

bool LoggedNumberNear(const engine::LogCapture& log, float expected) {
    for (const engine::LogEntry& entry : log.Entries()) {
        char* end = nullptr;
        const float number = std::strtof(entry.text.c_str(), &end);
        if (end != entry.text.c_str() && *end == '\0' && std::abs(number - expected) < 1e-3f) return true;
    }
    return false;
}

class MotorTest : public engine::testing::EngineWith<engine::PhysicsWorld, engine::TweenSystem> {
protected:
    GameObject& Box(const std::string& name, Vector3 centre, Vector3 size, int layer = 0,
                    engine::Quaternion rotation = {1, 0, 0, 0}) {
        GameObject& box = *GameObject::Create(name);
        box.SetLayer(layer);
        box.transform().SetPositionAndRotation(centre, rotation);
        box.AddComponent<engine::BoxCollider>().SetSize(size);
        built.push_back(&box);
        return box;
    }
    // Top at y = 0.
    void Floor() { Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
    // A block of the ledge layer whose face is at z = 1 and whose top is at y = 2.2.
    void Ledge() { Box("Ledge", {0, 1.1f, 2}, {4, 2.2f, 2}, kLedgeLayer); }

    // The capsule starts as if resting: the first frame's check finds it grounded.
    void Spawn(Vector3 position, std::shared_ptr<SCharacterControllerConfigNew> config = MakeConfig(),
               float normalHeight = 2) {
        player = GameObject::Create("Player");
        built.push_back(player);
        player->SetActive(false);
        player->SetLayer(kPlayerLayer);
        player->transform().SetPosition(position);
        player->AddComponent<engine::CharacterController>().SetCenter({0, 1, 0});
        GameObject& graphicObject = *GameObject::Create("Graphic", &player->transform());
        motor = &player->AddComponent<SimpleCharacterControllerNew>();
        motor->configs = std::move(config);
        motor->graphic = &graphicObject.transform();
        motor->normalHeight = normalHeight;
        motor->crouchHeight = 1;
        motor->CanClimb = true;
        driver = &player->AddComponent<MotorDriver>();
        driver->motor = motor;
        player->SetActive(true);
        motor->SetFallVelocity(-1);
        motor->OnEnterGround.Subscribe([this](const engine::RaycastHit&, float fall) {
            ++landings;
            lastFall = fall;
        });
        motor->OnStartClimb.Subscribe([this] { ++climbStarts; });
        motor->OnFinishClimb.Subscribe([this] { ++climbEnds; });
        motor->OnExitPosition.Subscribe([this] { ++exits; });
    }
    // In the air in front of the ledge, the probes' start above its top.
    void SpawnFalling() {
        Spawn({0, 0.8f, 0.4f});
        motor->SetFallVelocity(0);
    }
    void Clear() {
        for (GameObject* go : built)
            engine::Destroy(go);
        built.clear();
        Step();
        landings = climbStarts = climbEnds = exits = 0;
    }
    Vector3 Position() const { return player->transform().Position(); }

    std::vector<GameObject*> built;
    GameObject* player = nullptr;
    SimpleCharacterControllerNew* motor = nullptr;
    MotorDriver* driver = nullptr;
    int landings = 0, climbStarts = 0, climbEnds = 0, exits = 0;
    float lastFall = 0;
};

TEST_F(MotorTest, ScenesGiveGroundVelocityPositionAndEvents) {
    struct Scene {
        const char* name;
        std::function<void()> build;
        Vector3 start;
        Vector3 move;
        std::function<void()> input;  // more than walking, before the first frame
        int frames;
        bool grounded;
        Vector3 velocity;  // after the last frame
        Vector3 position;
        int landings;
    };
    const float slope = 20 * engine::Mathf::Deg2Rad;
    // A ramp whose top face passes through the origin, falling towards +z.
    const engine::Quaternion tilt = engine::Quat::AngleAxis(20, engine::Vec3::right);
    auto ramp = [&] { Box("Ramp", tilt * Vector3{0, -0.5f, 0}, {4, 1, 40}, 0, tilt); };
    auto ladder = [&] {
        Floor();
        Box("Ladder", {0, 3, 1.2f}, {1, 6, 1}, kLadderLayer);  // face at z = 0.7
    };
    const Scene scenes[] = {
        // Walking down keeps contact: the snap holds the vertical velocity each frame.
        {"slope",
         ramp,
         {0, (0.5f + kSkin) / std::cos(slope) - 0.5f, 0},
         {0, 0, 3},
         nullptr,
         30,
         true,
         {0, kRestingVy, 3},
         {0, (0.5f + kSkin) / std::cos(slope) - 0.5f - 1.5f * std::tan(slope), 1.5f},
         0},
        // A 0.25 step is within the controller's step offset; its edge pushes back while the
        // capsule climbs over it (the ground point lags behind the centre), then the push decays.
        {"step",
         [&] {
             Floor(), Box("Step", {0, 0.125f, 5}, {4, 0.25f, 8});
         },
         {0, kSkin, 0},
         {0, 0, 3},
         nullptr,
         60,
         true,
         {0, kRestingVy, 3},
         {0, 0.25f + kSkin / 2, 2.77f},
         0},
        // The requested velocity stays while the wall holds the capsule back.
        {"wall",
         [&] {
             Floor(), Box("Wall", {0, 2, 2}, {4, 4, 1});
         },
         {0, kSkin, 0},
         {0, 0, 3},
         nullptr,
         60,
         true,
         {0, kRestingVy, 3},
         {0, kSkin, 1.5f - 0.5f - kSkin},
         0},
        // Standing with the centre past the edge: the edge push slides the capsule off, it
        // falls 2 m and lands once; the push has decayed by then.
        {"ledge",
         [&] {
             Box("High", {0, -0.5f, -10}, {4, 1, 20}), Box("Low", {0, -2.5f, 10}, {4, 1, 20});
         },
         {0, 0, 0.3f},
         {0, 0, 0},
         nullptr,
         90,
         true,
         {0, kRestingVy, 0},
         {0, -2 + kSkin, 0.79f},
         1},
        // Pushing the stick in front of a ladder climbs at ClimbLadderUpSpeed, no gravity.
        {"ladder pushed",
         ladder,
         {0, kSkin, 0},
         {0, 0, 1},
         nullptr,
         30,
         false,
         {0, 3, 1},
         {0, kSkin + 1.5f, 0.7f - 0.5f - kSkin},
         0},
        // Letting go on the ladder holds still.
        {"ladder let go",
         ladder,
         {0, 1.5f, 0},
         {0, 0, 0},
         [&] { motor->SetFallVelocity(0); },
         30,
         false,
         {0, 0, 0},
         {0, 1.5f, 0},
         0},
        // Flying: grounded, no gravity, the vertical velocity as set.
        {"flying",
         [&] { Floor(); },
         {0, kSkin, 0},
         {0, 0, 0},
         [&] {
             motor->IsFlying = true;
             motor->SetFallVelocity(2);
         },
         30,
         true,
         {0, 2, 0},
         {0, kSkin + 1, 0},
         0},
        // The belt's push is part of Velocity while standing on it and carries the capsule.
        {"force ground",
         [&] {
             Floor();
             Box("Belt", {0, -0.4f, 0}, {4, 1, 4}).AddComponent<TestForceGround>().force = {2, 0, 0};
         },
         {0, 0.1f + kSkin, 0},
         {0, 0, 0},
         nullptr,
         30,
         true,
         {2, kRestingVy, 0},
         {1, 0.1f + kSkin, 0},
         0},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        scene.build();
        Spawn(scene.start);
        driver->move = scene.move;
        if (scene.input) scene.input();
        Step(scene.frames);
        EXPECT_EQ(motor->isGrounded(), scene.grounded);
        EXPECT_NEAR(motor->Velocity().x, scene.velocity.x, 0.05f);
        EXPECT_NEAR(motor->Velocity().y, scene.velocity.y, 0.05f);
        EXPECT_NEAR(motor->Velocity().z, scene.velocity.z, 0.05f);
        EXPECT_NEAR(Position().x, scene.position.x, 0.05f);
        EXPECT_NEAR(Position().y, scene.position.y, 0.05f);
        EXPECT_NEAR(Position().z, scene.position.z, 0.05f);
        EXPECT_EQ(landings, scene.landings);
        EXPECT_EQ(climbStarts, 0);
        Clear();
    }
}

TEST_F(MotorTest, AJumpLeavesTheGroundAtOnceMovesTwiceInItsFrameAndLandsOnce) {
    Floor();
    Spawn({0, kSkin, 0});
    Step(5);
    const float before = Position().y;
    driver->jumpForce = 8;
    Step();
    // Two moves in the jump frame, each after a frame of gravity.
    EXPECT_NEAR(Position().y - before,
                (8 - kGravity * kFrame) * kFrame + (8 - 2 * kGravity * kFrame) * kFrame, 1e-3f);
    EXPECT_TRUE(motor->IsJumping());
    // The cast still finds the floor, but a rising capsule is not grounded.
    Step();
    EXPECT_FALSE(motor->isGrounded());
    Step(60);
    EXPECT_TRUE(motor->isGrounded());
    EXPECT_FALSE(motor->IsJumping());
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(lastFall, -8, 0.5f);  // the fastest fall, reported with the landing
    EXPECT_NEAR(Position().y, kSkin, 0.01f);
}

TEST_F(MotorTest, AJumpAddsToARiseAndReplacesAFall) {
    struct Case {
        float vertical, force, expected;
    };
    Spawn({0, 20, 0});  // in the air, nothing below
    Step();
    for (Case c : {Case{2, 5, 7}, Case{-3, 5, 5}, Case{0, 5, 5}}) {
        SCOPED_TRACE(c.vertical);
        motor->SetFallVelocity(c.vertical);
        motor->Jump(c.force);
        EXPECT_NEAR(motor->Velocity().y, c.expected - kGravity * kFrame, 1e-4f);
    }
}

TEST_F(MotorTest, ALedgeMetWhileFallingIsClimbedByTweensToPastItsEdge) {
    struct Case {
        const char* name;
        bool blockedTop;
        int climbs;
    };
    for (Case c : {Case{"open top", false, 1}, Case{"too low under a ceiling", true, 0}}) {
        SCOPED_TRACE(c.name);
        Floor();
        Ledge();
        // Over the probes' start, in the way of a standing capsule.
        if (c.blockedTop) Box("Ceiling", {0, 3.4f, 2}, {4, 0.4f, 2}, kLedgeLayer);
        engine::LogCapture log;
        SpawnFalling();
        Step(15);
        EXPECT_EQ(climbStarts, c.climbs);
        if (c.climbs) {
            // Ledge point (0, 2.2, 1.2) under the probes; the climb ends TargetOffset past it and
            // starts BeginOffset short of the end and below it.
            const Vector3 end{0, 2.2f, 1.7f};
            const Vector3 start{0, 1.2f, 1.1f};
            EXPECT_NEAR(engine::Vec3::Distance(motor->ClimbingPoint(), end), 0, 1e-3f);
            EXPECT_TRUE(motor->IsClimbing());
            EXPECT_TRUE(LoggedNumberNear(log, engine::Vec3::Distance(start, end)));
            Step(36);  // 0.1 s to the start, then TimeDo
            EXPECT_FALSE(motor->IsClimbing());
            EXPECT_EQ(climbEnds, 1);
            EXPECT_NEAR(Position().z, end.z, 0.05f);
            EXPECT_NEAR(Position().y, end.y, 0.1f);
        }
        Clear();
    }
}

TEST_F(MotorTest, ATeleportOrSwitchOffMidClimbEndsTheClimbWhereItLeavesTheBody) {
    struct Case {
        const char* name;
        std::function<void(SimpleCharacterControllerNew&)> interrupt;
        std::optional<Vector3> position;  // where the body stays; none: where the climb stopped
    };
    const Case cases[] = {
        {"SetPosition",
         [](SimpleCharacterControllerNew& m) {
             m.SetPosition({5, kSkin, -3}, engine::Quat::Euler(10, 90, 0));
         },
         Vector3{5, kSkin, -3}},
        {"Deactive", [](SimpleCharacterControllerNew& m) { m.Deactive(); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Floor();
        Ledge();
        SpawnFalling();
        Step(15);
        ASSERT_TRUE(motor->IsClimbing());
        const Vector3 stopped = Position();
        c.interrupt(*motor);
        EXPECT_FALSE(motor->IsClimbing());
        EXPECT_EQ(climbEnds, 1);
        EXPECT_EQ(exits, 1);
        Step(60);
        EXPECT_EQ(climbEnds, 1);
        EXPECT_NEAR(engine::Vec3::Distance(Position(), c.position.value_or(stopped)), 0, 0.05f);
        Clear();
    }
}

TEST_F(MotorTest, SetPositionKeepsOnlyTheYawAndDeactiveLeavesTheMotorStillUntilActive) {
    Floor();
    Spawn({0, kSkin, 0});
    driver->move = {0, 0, 2};
    Step(5);
    motor->SetPosition({3, kSkin, 3}, engine::Quat::Euler(20, 90, 5));
    EXPECT_EQ(exits, 1);
    EXPECT_NEAR(player->transform().LocalEulerAngles().x, 0, 1e-3f);
    EXPECT_NEAR(player->transform().LocalEulerAngles().y, 90, 1e-3f);
    EXPECT_NEAR(player->transform().LocalEulerAngles().z, 0, 1e-3f);
    EXPECT_NEAR(engine::Vec3::Magnitude(motor->Velocity()), 0, 1e-5f);
    EXPECT_TRUE(motor->Controller()->Enabled());

    driver->move = {0, 0, 0};
    motor->Deactive();
    EXPECT_EQ(exits, 2);
    EXPECT_FALSE(motor->isGrounded());
    EXPECT_FALSE(motor->Controller()->Enabled());
    const Vector3 parked = Position();
    Step(30);
    EXPECT_EQ(Position(), parked);
    EXPECT_EQ(landings, 0);
    motor->Active();
    Step(5);
    EXPECT_TRUE(motor->isGrounded());
    EXPECT_EQ(landings, 1);
}

TEST(MotorSettingsTest, BadSettingsAreNamedWithTheirAssetAndFieldAndLeaveTheMotorStill) {
    struct Case {
        const char* name;
        const char* json;  // over a valid asset
        float normalHeight;
        const char* error;
    };
    const Case cases[] = {
        {"valid", "{}", 2, nullptr},
        {"no gravity", R"({"Gravity": "NaN"})", 2, "Datas/Player/Motor: field \"Gravity\": missing"},
        {"gravity 0", R"({"Gravity": 0})", 2, "Datas/Player/Motor: field \"Gravity\": must be above 0"},
        {"upward fall", R"({"MinFallVelocity": 0})", 2,
         "Datas/Player/Motor: field \"MinFallVelocity\": must be below 0"},
        {"no edge factor", R"({"EdgeFallFactor": "NaN"})", 2,
         "Datas/Player/Motor: field \"EdgeFallFactor\": missing"},
        {"crouch as tall", "{}", 1,
         "Player (SimpleCharacterControllerNew): field \"normalHeight\": must be above crouchHeight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine(std::make_unique<engine::ManualClock>());
        engine.AddSystem<engine::PhysicsWorld>();
        auto read = engine::FromJson(c.json, *MakeConfig());
        ASSERT_TRUE(read.value) << read.error;
        auto config = std::make_shared<SCharacterControllerConfigNew>(*read.value);
        config->SetPath("Datas/Player/Motor");
        GameObject* player = GameObject::Create("Player");
        player->SetActive(false);
        player->transform().SetPosition({0, 10, 0});
        player->AddComponent<engine::CharacterController>();
        auto& motor = player->AddComponent<SimpleCharacterControllerNew>();
        motor.configs = config;
        motor.normalHeight = c.normalHeight;
        motor.graphic = &player->transform();
        engine::LogCapture log;
        player->SetActive(true);
        for (int i = 0; i < 10; ++i) {
            motor.Check();
            motor.UpdateMovement();
            engine.Step(kFrame);
        }
        if (c.error) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
            EXPECT_EQ(player->transform().Position().y, 10);
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
            EXPECT_LT(player->transform().Position().y, 10);  // falls
        }
    }
}

}  // namespace
}  // namespace SCharacter
