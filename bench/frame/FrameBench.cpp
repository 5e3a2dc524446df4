// Cost of one engine frame against many components with empty updates, and against many
// running routines. Read per item: the frame time divided by the count.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

class EmptyUpdate : public Behaviour {
public:
    void Update() override { benchmark::ClobberMemory(); }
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

void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    Engine engine(std::make_unique<ManualClock>());
    const auto count = state.range(0);
    for (int64_t i = 0; i < count; ++i)
        GameObject::Create("Empty")->AddComponent<EmptyUpdate>();
    engine.Step(0.001);  // run the starts outside the measurement
    for (auto _ : state)
        engine.Step(0.001);  // shorter than a physics step: updates only
    SetTimePerItem(state, count, "per_update");
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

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

}  // namespace
