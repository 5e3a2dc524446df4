// One stay pass of the trigger dispatcher over 100 stay volumes the player stands in, with the
// stay gate open every pass.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GamePlay/Map/IPlayerStayTriggerQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/player/Character/PlayerTriggerManagerQXNew.h"

namespace {

using namespace engine;

constexpr int kVolumes = 100;

// Does next to nothing per call, so the time measured is mostly the dispatcher's own.
class CountingStay : public Behaviour, public IPlayerStayTriggerQXNew {
public:
    int stays = 0;
    void OnPlayerStay(PlayerQXNew&) override { ++stays; }
};

struct StayScene {
    Engine engine{std::make_unique<ManualClock>()};
    PlayerTriggerManagerQXNew* dispatcher = nullptr;

    StayScene() {
        engine.AddSystem<PhysicsWorld>();
        for (int i = 0; i < kVolumes; ++i) {
            GameObject* volume = GameObject::Create("Volume");
            // The centres spread only from z = 0 to 0.99 and each box reaches 1.5 either way, so
            // even the last covers z = -0.51 to 2.49 and all contain the player at the origin.
            volume->transform().SetPosition({0, 1, float(i) * 0.01f});
            auto& box = volume->AddComponent<BoxCollider>();
            box.SetIsTrigger(true);
            box.SetSize({3, 3, 3});
            volume->AddComponent<CountingStay>();
        }
        GameObject* go = GameObject::Create("Player");
        // Kept inactive until the dispatcher has its player and controller, so nothing that runs
        // on activation finds them unset.
        go->SetActive(false);
        auto& capsule = go->AddComponent<CharacterController>();
        capsule.SetCenter({0, 1, 0});
        auto& player = go->AddComponent<PlayerQXNew>();
        dispatcher = &go->AddComponent<PlayerTriggerManagerQXNew>();
        dispatcher->player = &player;
        dispatcher->controller = &capsule;
        go->SetActive(true);
        engine.Step(0.02, 3);  // the physics steps report the enters
    }
};

void BM_StayPass(benchmark::State& state) {
    StayScene scene;
    PlayerTriggerManagerQXNew& dispatcher = *scene.dispatcher;
    for (auto _ : state) {
        // Done on every iteration, since a pass may move the next time forward and later passes
        // would then measure a closed gate.
        dispatcher.stayCaller.SetNextTime(-1);  // open the gate
        dispatcher.Update();
    }
    // Should read 100; a lower number means that some enters were not reported and the time covers
    // fewer volumes.
    state.counters["volumes"] = static_cast<double>(dispatcher.StayingTriggers().size());
}
BENCHMARK(BM_StayPass)->Unit(benchmark::kMicrosecond);

}  // namespace
