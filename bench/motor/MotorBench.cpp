// One frame of the character motor (Check, then UpdateMovement) for a capsule walking in a
// circle over a 2k-collider scene: floor tiles, with walls and ladders among them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/support/ClimbingMotorSettings.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/player/SimpleCharacterController/SimpleCharacterControllerNew.h"

namespace {

using namespace engine;
using SCharacter::SimpleCharacterControllerNew;

constexpr int kGrid = 44;  // 44 x 44 floor tiles, and the rest up to 2k as walls and ladders
constexpr int kUprights = 2000 - kGrid * kGrid;
constexpr int kLadderLayer = 9;
constexpr int kPlayerLayer = 8;

void AddBox(Vector3 centre, Vector3 size, int layer) {
    GameObject* box = GameObject::Create("Box");
    box->SetLayer(layer);
    box->transform().SetPosition(centre);
    box->AddComponent<BoxCollider>().SetSize(size);
}

struct MotorScene {
    Engine engine{std::make_unique<ManualClock>()};
    SimpleCharacterControllerNew* motor = nullptr;

    MotorScene() {
        engine.AddSystem<PhysicsWorld>();
        for (int i = 0; i < kGrid * kGrid; ++i)
            AddBox({float(i % kGrid) * 2.f, -0.5f, float(i / kGrid) * 2.f}, {2, 1, 2}, 0);
        for (int i = 0; i < kUprights; ++i)
            AddBox({float(i % 8) * 10.f + 3, 1.5f, float(i / 8) * 10.f + 3}, {1, 3, 1},
                   i % 2 ? kLadderLayer : 0);
        GameObject* player = GameObject::Create("Player");
        player->SetActive(false);
        player->SetLayer(kPlayerLayer);
        player->transform().SetPosition({44, 0.08f, 44});
        player->AddComponent<CharacterController>().SetCenter({0, 1, 0});
        motor = &player->AddComponent<SimpleCharacterControllerNew>();
        motor->configs = bench::ClimbingMotorSettings(kLadderLayer);
        motor->graphic = &player->transform();
        motor->CanClimb = true;  // the ledge probes run every airborne frame
        player->SetActive(true);
        engine.Step(1.0 / 60.0);  // a frame time for the motor to read
    }
};

void BM_MotorFrame(benchmark::State& state) {
    MotorScene scene;
    SimpleCharacterControllerNew& motor = *scene.motor;
    float angle = 0;
    for (auto _ : state) {
        angle += 0.01f;  // a circle of about 5 m at 3 m/s
        motor.moveMagnitude = 1;
        motor.UpdateMoveVelocity({3 * std::cos(angle), 0, 3 * std::sin(angle)});
        motor.Check();
        motor.UpdateMovement();
    }
    state.counters["grounded"] = motor.isGrounded();
}
BENCHMARK(BM_MotorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
