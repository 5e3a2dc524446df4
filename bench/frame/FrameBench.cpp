// Cost of one engine frame against many components with empty updates (of one class, and of
// several classes with different hooks), against a plain virtual loop over the same objects,
// against many running routines, and of loading and unloading a scene of many roots.
// Read per item: the frame time divided by the count. The ratios print at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

class EmptyUpdate : public Behaviour {
public:
    void Update() override { benchmark::ClobberMemory(); }
};

// The mixed case: what a scene holds, a few kinds each with its own hooks.
class Spinner : public Behaviour {
public:
    void Update() override { benchmark::ClobberMemory(); }
};
class Follower : public Behaviour {
public:
    void Update() override { benchmark::ClobberMemory(); }
    void LateUpdate() override { benchmark::ClobberMemory(); }
};
class Mover : public Behaviour {
public:
    void FixedUpdate() override { benchmark::ClobberMemory(); }
    void Update() override { benchmark::ClobberMemory(); }
};
class Marker : public Behaviour {  // no per-frame hook at all
public:
    void OnEnable() override { benchmark::ClobberMemory(); }
};

class Looper : public Behaviour {
public:
    Routine Loop() {
        for (;;)
            co_await NextFrame{};
    }
};

// Seconds per item, printed with an SI prefix ("4.7n" is 4.7 ns).
void SetTimePerItem(benchmark::State& state, int64_t count, const char* name) {
    state.counters[name] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::vector<Behaviour*> AddEmptyUpdates(int64_t count) {
    std::vector<Behaviour*> added;
    for (int64_t i = 0; i < count; ++i)
        added.push_back(&GameObject::Create("Empty")->AddComponent<EmptyUpdate>());
    return added;
}

std::vector<Behaviour*> AddMixed(int64_t count) {
    std::vector<Behaviour*> added;
    for (int64_t i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Mixed");
        switch (i % 4) {
            case 0:
                added.push_back(&go->AddComponent<Spinner>());
                break;
            case 1:
                added.push_back(&go->AddComponent<Follower>());
                break;
            case 2:
                added.push_back(&go->AddComponent<Mover>());
                break;
            default:
                added.push_back(&go->AddComponent<Marker>());
                break;
        }
    }
    return added;
}

void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    Engine engine(std::make_unique<ManualClock>());
    const auto count = state.range(0);
    AddEmptyUpdates(count);
    engine.Step(0.001);  // run the starts outside the measurement
    for (auto _ : state)
        engine.Step(0.001);  // shorter than a physics step: updates only
    SetTimePerItem(state, count, "per_update");
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithMixedUpdates(benchmark::State& state) {
    Engine engine(std::make_unique<ManualClock>());
    const auto count = state.range(0);
    AddMixed(count);
    engine.Step(0.001);
    for (auto _ : state)
        engine.Step(0.001);
    SetTimePerItem(state, count, "per_object");
}
BENCHMARK(BM_FrameWithMixedUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The floor for the two above: each hook called straight, through the vtable, on the same
// objects, for those that have it.
void BM_PlainVirtualLoop(benchmark::State& state) {
    Engine engine(std::make_unique<ManualClock>());
    const auto count = state.range(0);
    const bool mixed = state.range(1) != 0;
    const std::vector<Behaviour*> all = mixed ? AddMixed(count) : AddEmptyUpdates(count);
    std::vector<Behaviour*> updates, lateUpdates;
    for (Behaviour* b : all) {
        if (!dynamic_cast<Marker*>(b)) updates.push_back(b);
        if (dynamic_cast<Follower*>(b)) lateUpdates.push_back(b);
    }
    for (auto _ : state) {
        for (Behaviour* b : updates)
            b->Update();
        for (Behaviour* b : lateUpdates)
            b->LateUpdate();
    }
    SetTimePerItem(state, count, "per_object");
}
BENCHMARK(BM_PlainVirtualLoop)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMicrosecond);

void BM_FrameWithRunningRoutines(benchmark::State& state) {
    Engine engine(std::make_unique<ManualClock>());
    const auto count = state.range(0);
    auto& host = GameObject::Create("Host")->AddComponent<Looper>();
    for (int64_t i = 0; i < count; ++i)
        host.StartRoutine(host.Loop());
    engine.Step(0.001);
    for (auto _ : state)
        engine.Step(0.001);
    SetTimePerItem(state, count, "per_resume");
}
BENCHMARK(BM_FrameWithRunningRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A scene of that many roots, each with one behaviour, loaded, run for a frame and unloaded
// by loading an empty one. per_root is the whole cycle's, unload_per_root the unload's alone.
void BM_LoadAndUnloadScene(benchmark::State& state) {
    Engine engine(std::make_unique<ManualClock>());
    const auto count = state.range(0);
    SceneManager& scenes = engine.Scenes();
    scenes.Register("Roots", [count](Scene&) {
        for (int64_t i = 0; i < count; ++i)
            GameObject::Create("Root")->AddComponent<Spinner>();
    });
    scenes.Register("Empty", [](Scene&) {});
    double unloadSeconds = 0;
    for (auto _ : state) {
        scenes.LoadScene("Roots");
        engine.Step(0.001);  // their starts and one frame, as a loaded scene has
        const auto start = std::chrono::steady_clock::now();
        scenes.LoadScene("Empty");
        unloadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    SetTimePerItem(state, count, "per_root");
    state.counters["unload_per_root"] =
        unloadSeconds / static_cast<double>(state.iterations()) / static_cast<double>(count);
}
BENCHMARK(BM_LoadAndUnloadScene)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv,
        {{"Updates", "BM_FrameWithEmptyUpdates/10000", "BM_PlainVirtualLoop/10000/0", "virtual calls", 1.3},
         {"Mixed", "BM_FrameWithMixedUpdates/10000", "BM_PlainVirtualLoop/10000/1", "virtual calls", 1.3}});
}
