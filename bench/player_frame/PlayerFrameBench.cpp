// One frame of the player walking a small circle over a 2k-collider scene (floor tiles, with
// walls and ladders among them) while 50 interactables stand inside its sensor: the joystick's
// move input, the selection of the nearest one, the motor, the triggers and the physics step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/support/ClimbingMotorSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GamePlay/Map/InteractableTriggerQXNew.h"
#include "game/player/Character/CharacterGraphicQXNew.h"
#include "game/player/Character/CharacterModelQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/player/Character/RotatorQXNew.h"
#include "game/player/SimpleCharacterController/SimpleCharacterControllerNew.h"
#include "modules/zem/Joystick/ControlPositionJoyStick.h"

namespace {

using namespace engine;

constexpr int kGrid = 44;  // 44 x 44 floor tiles, and the rest up to 2k as walls and ladders
constexpr int kUprights = 2000 - kGrid * kGrid;
constexpr int kInteractables = 50;
constexpr int kLadderLayer = 9;
constexpr int kPlayerLayer = 8;
constexpr int kSensorLayer = 10;  // meets only the interactables, as the levels author it
constexpr int kInteractableLayer = 11;
constexpr float kFrame = 0.02f;    // one physics step a frame
const Vector3 kCentre{48, 0, 48};  // between the uprights

// A chest or button that does nothing when used.
class Target : public InteractableObjectQXNew {
public:
    void BeInteract(PlayerQXNew&) override {}
    void Init(bool) override {}
};

void AddBox(Vector3 centre, Vector3 size, int layer) {
    GameObject* box = GameObject::Create("Box");
    box->SetLayer(layer);
    box->transform().SetPosition(centre);
    box->AddComponent<BoxCollider>().SetSize(size);
}

// On a ring 5 m around the circle's centre: never in the walking capsule's way.
void AddTarget(int i) {
    const float angle = float(i) * 6.2831853f / kInteractables;
    GameObject* go = GameObject::Create("Target");
    go->SetActive(false);
    go->SetLayer(kInteractableLayer);
    go->transform().SetPosition(kCentre + Vector3{5 * std::cos(angle), 0.5f, 5 * std::sin(angle)});
    auto& collider = go->AddComponent<BoxCollider>();
    collider.SetSize({0.5f, 1, 0.5f});
    auto& target = go->AddComponent<Target>();
    target.mainCollider = &collider;
    target.selection = GameObject::Create("Selection", &go->transform());
    go->SetActive(true);
}

struct PlayerScene {
    Engine engine{std::make_unique<ManualClock>()};
    PlayerQXNew* player = nullptr;
    InteractableTriggerQXNew* sensor = nullptr;

    PlayerScene() {
        auto& physics = engine.AddSystem<PhysicsWorld>();
        for (int layer = 0; layer < 32; ++layer)
            physics.IgnoreLayerCollision(kSensorLayer, layer, layer != kInteractableLayer);
        engine.AddSystem<TweenSystem>();
        for (int i = 0; i < kGrid * kGrid; ++i)
            AddBox({float(i % kGrid) * 2.f, -0.5f, float(i / kGrid) * 2.f}, {2, 1, 2}, 0);
        for (int i = 0; i < kUprights; ++i)
            AddBox({float(i % 8) * 10.f + 3, 1.5f, float(i / 8) * 10.f + 3}, {1, 3, 1},
                   i % 2 ? kLadderLayer : 0);
        for (int i = 0; i < kInteractables; ++i)
            AddTarget(i);

        GameObject* camera = GameObject::Create("Camera");
        camera->transform().SetPosition(kCentre + Vector3{0, 3, -8});
        auto& view = camera->AddComponent<Camera>();

        GameObject* body = GameObject::Create("Player");
        body->SetActive(false);
        body->SetLayer(kPlayerLayer);
        body->transform().SetPosition(kCentre + Vector3{2, 0.08f, 0});
        body->AddComponent<CharacterController>().SetCenter({0, 1, 0});
        GameObject* visual = GameObject::Create("Graphic", &body->transform());
        auto& graphic = visual->AddComponent<CharacterGraphicQXNew>();
        graphic.main = &visual->transform();
        GameObject::Create("Model", &visual->transform())->AddComponent<CharacterModelQXNew>();
        auto& rig = GameObject::Create("Rotator", &body->transform())->AddComponent<RotatorQXNew>();
        GameObject* volume = GameObject::Create("Sensor", &body->transform());
        volume->SetLayer(kSensorLayer);
        auto& range = volume->AddComponent<SphereCollider>();
        range.SetIsTrigger(true);
        range.SetRadius(8);
        sensor = &volume->AddComponent<InteractableTriggerQXNew>();
        auto& motor = body->AddComponent<SCharacter::SimpleCharacterControllerNew>();
        motor.configs = bench::ClimbingMotorSettings(kLadderLayer);
        motor.graphic = &visual->transform();
        motor.CanClimb = true;  // the ledge probes run whenever it is airborne
        player = &body->AddComponent<PlayerQXNew>();
        player->configs = std::make_shared<PlayerConfigQXNew>();
        player->_mcamera = &view;
        player->graphic = &graphic;
        player->mover = &motor;
        player->rotator = &rig;
        body->SetActive(true);
        player->IsActivated = true;
        engine.Step(kFrame, 5);  // the sensor meets its interactables
    }
};

void BM_PlayerFrame(benchmark::State& state) {
    PlayerScene scene;
    if (scene.sensor->GetInteractable().size() != kInteractables) {
        state.SkipWithError("the interactables are not all in the sensor");
        return;
    }
    float angle = 0;
    const auto walk = [&] {
        angle += 0.05f;  // a circle of about 2 m at walking speed
        ZemExtension::ControlPositionJoyStick::OnChangeMoveInput().Raise(
            Vector2{-std::sin(angle), std::cos(angle)});
        scene.engine.Step(kFrame);
    };
    for (auto _ : state)
        walk();
    // One more frame, untimed, to show the player still walks: 0.1 m a frame at 5 m/s.
    const Vector3 before = scene.player->transform().Position();
    walk();
    state.counters["step m"] = Vec3::Distance(before, scene.player->transform().Position());
    state.counters["grounded"] = scene.player->IsGrounded();
    state.counters["in range"] = double(scene.sensor->GetInteractable().size());
}
BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
