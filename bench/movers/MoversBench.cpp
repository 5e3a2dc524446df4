// One frame (one physics step) of a level's movers: 500 platforms on endless yoyo paths that
// turn to face their way, and 100 wind volumes each pushing a character motor inside it.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "game/player/Map/EnvironmentForceQXNew.h"
#include "game/player/Map/MoveObjectQXNew.h"
#include "game/player/SimpleCharacterController/SimpleCharacterControllerNew.h"
#include "tests/support/MotorSettings.h"

namespace {

using namespace engine;

constexpr int kMovers = 500;
constexpr int kVolumes = 100;
constexpr float kFrame = 0.02f;  // one physics step a frame

// The platform stays inactive until its path is complete, so activation sees all three points.
void AddMover(int i) {
    GameObject* go = GameObject::Create("Platform");
    go->SetActive(false);
    auto& mover = go->AddComponent<MoveObjectQXNew>();
    // Seven different durations, from 2 to 3.8, so the platforms do not all turn at the same
    // moment.
    mover.timeMove = 2 + float(i % 7) * 0.3f;
    mover.lookAtTarget = true;
    mover.rotationSpeed = 5;
    // Rows of 25, 4 apart, at height 50, far above the wind boxes, which end at y = 5.
    const Vector3 base{float(i % 25) * 4.f, 50, float(i / 25) * 4.f};
    for (Vector3 offset : {Vector3{0, 0, 0}, Vector3{3, 1, 0}, Vector3{3, 0, 3}}) {
        // Points are created without a parent, so they stay put while the platform moves between
        // them.
        GameObject* point = GameObject::Create("Point");
        point->transform().SetPosition(base + offset);
        mover.points.push_back(&point->transform());
    }
    go->SetActive(true);
}

void AddWindWithMotor(int i) {
    // Centres are 20 apart and the boxes 10 wide, which leaves a gap of 10, so each wind holds
    // only its own character.
    const Vector3 centre{float(i % 10) * 20.f, 0, float(i / 10) * 20.f};
    GameObject* wind = GameObject::Create("Wind");
    wind->transform().SetPosition(centre);
    auto& box = wind->AddComponent<BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({10, 10, 10});
    auto& force = wind->AddComponent<EnvironmentForceQXNew>();
    force.constForce = 1;
    force.removePlayerGravity = true;  // they hover inside

    GameObject* character = GameObject::Create("Character");
    character->SetActive(false);
    // One unit below the centre, because the capsule's own centre is one unit up; together they
    // put the capsule in the middle of the box.
    character->transform().SetPosition(centre - Vector3{0, 1, 0});
    character->AddComponent<CharacterController>().SetCenter({0, 1, 0});
    auto& motor = character->AddComponent<SCharacter::SimpleCharacterControllerNew>();
    // Set while the character is inactive, so the motor has its settings when it is activated.
    motor.configs = game_testing::WalkingMotorSettings();
    character->SetActive(true);
}

void BM_MoversFrame(benchmark::State& state) {
    Engine engine{std::make_unique<ManualClock>()};
    engine.AddSystem<PhysicsWorld>();
    engine.AddSystem<TweenSystem>();
    for (int i = 0; i < kMovers; ++i)
        AddMover(i);
    for (int i = 0; i < kVolumes; ++i)
        AddWindWithMotor(i);
    // Kept outside the timed loop, so the measured frames do not include this setup work.
    engine.Step(kFrame, 5);  // the paths start, the volumes meet their characters
    for (auto _ : state)
        engine.Step(kFrame);
}
// Divide by the 500 platforms and 100 winds with care: the time is for the whole frame, both kinds
// together.
BENCHMARK(BM_MoversFrame)->Unit(benchmark::kMillisecond);

}  // namespace
