// Spawning from the pool against making and destroying copies of the same template.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "modules/zem/Pool/PoolObjects.h"

namespace {

// Members are built in this order and destroyed in reverse: the engine outlives the template, and
// the reference points into an object that already exists.
struct Scene {
    engine::Engine engine{std::make_unique<engine::ManualClock>()};
    std::unique_ptr<engine::GameObject> prefab = engine::GameObject::CreateDetached("Coin");
    ZemExtension::RecyclableObject& coin = prefab->AddComponent<ZemExtension::RecyclableObject>();
};

void BM_PoolSpawnAndRecycle(benchmark::State& state) {
    Scene scene;
    ZemExtension::PoolObjects& pool = *ZemExtension::PoolObjects::Ins();
    for (auto _ : state) {
        // Recycled before the next spawn, so at most one copy is out at a time.
        ZemExtension::RecyclableObject* obj = pool.Spawn(scene.coin, engine::Vector3{1, 2, 3});
        obj->Recycle();
    }
}
BENCHMARK(BM_PoolSpawnAndRecycle);

void BM_InstantiateAndDestroy(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        engine::GameObject* copy =
            engine::Instantiate(*scene.prefab, engine::Vector3{1, 2, 3}, engine::Quat::identity);
        // Destroyed on the spot: no frame is stepped in this loop, so a deferred destruction would
        // be left out of the measurement.
        engine::DestroyImmediate(copy);
    }
}
BENCHMARK(BM_InstantiateAndDestroy);

}  // namespace
