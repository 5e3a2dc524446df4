// Cost of one tween update against many running tweens of mixed kinds (moves, rotations,
// scales, floats, jumps, paths, shakes, sequences of two moves), and of each kind alone.
// Read tween_time: the update time per tween ("15n" is 15 ns, so 15 us per thousand).
// Moves are also set against the same eased writes made by hand; the ratio prints at the end.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr int Kinds = 8;

// Endless, so that every tween is still running whatever the number of iterations.
// kind: one of the eight kinds, or -1 for all of them in turn.
void Start(int64_t count, int kind, std::vector<float>& values) {
    values.resize(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        Transform& t = GameObject::Create("Tweened")->transform();
        float& v = values[static_cast<size_t>(i)];
        Tween tween;
        switch (kind < 0 ? i % Kinds : kind) {
            case 0:
                tween = Tweens::Move(t, {1, 2, 3}, 1);
                break;
            case 1:
                tween = Tweens::LocalRotate(t, Vector3{0, 90, 0}, 1);
                break;
            case 2:
                tween = Tweens::Scale(t, 2.0f, 1);
                break;
            case 3:
                tween = Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, 1);
                break;
            case 4:
                tween = Tweens::LocalJump(t, {2, 0, 0}, 1, 1, 1);
                break;
            case 5:
                tween = Tweens::Path(t, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, 1);
                break;
            case 6:
                tween = Tweens::ShakePosition(t, 1, Vector3(0.3f));
                break;
            case 7: {
                Sequence s = Tweens::NewSequence();
                s.Append(Tweens::LocalMove(t, {0, 1, 0}, 0.5f)).Append(Tweens::LocalMove(t, {0, 0, 0}, 0.5f));
                tween = s;
                break;
            }
        }
        tween.SetLoops(-1, LoopType::Yoyo);
    }
}

void BM_TweenUpdate(benchmark::State& state) {
    Engine engine(std::make_unique<ManualClock>());
    TweenSystem& system = engine.AddSystem<TweenSystem>();
    std::vector<float> values;
    Start(state.range(0), static_cast<int>(state.range(1)), values);
    engine.Step(1.0 / 60);  // starts every tween outside the measurement
    for (auto _ : state)
        system.Step(FrameStage::Tweens);
    state.counters["tween_time"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// {tweens, kind}: mixed kinds at two sizes, then each kind alone.
BENCHMARK(BM_TweenUpdate)
    ->Args({1000, -1})
    ->Args({10000, -1})
    ->ArgsProduct({{1000}, benchmark::CreateDenseRange(0, Kinds - 1, 1)});

// What a move tween does, written out: the eased yoyo position of each transform, every frame.
void BM_HandWrittenMoves(benchmark::State& state) {
    Engine engine(std::make_unique<ManualClock>());
    std::vector<Transform*> moved;
    for (int64_t i = 0; i < state.range(0); ++i)
        moved.push_back(&GameObject::Create("Moved")->transform());
    const Vector3 from{0, 0, 0}, to{1, 2, 3};
    double time = 0;
    for (auto _ : state) {
        time += 1.0 / 60;
        const double loop = std::fmod(time, 2.0);
        const float t = static_cast<float>(loop < 1 ? loop : 2 - loop);
        for (Transform* transform : moved)
            transform->SetPosition(Vec3::LerpUnclamped(from, to, EaseValue(DefaultEase, t)));
    }
    state.counters["tween_time"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HandWrittenMoves)->Arg(1000);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv, {{"Moves", "BM_TweenUpdate/1000/0", "BM_HandWrittenMoves/1000", "eased writes", 0}});
}
