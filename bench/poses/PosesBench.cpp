// Whole frames of game time with a thousand pose animations at work: looping pose lists
// walking three poses, and transform togglers opening and closing by turns with 0.5 s moves.
// Read the time per iteration: one frame; the goal is under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Animation/LoopTransformAnimationQXNew.h"
#include "game/core/Toggler/TransformTogglerNew.h"

namespace {

constexpr double FrameTime = 1.0 / 60;

TweenTransformConfigs Pose(engine::Vector3 position, float yaw) {
    TweenTransformConfigs step;
    step.TransformConfigs.Position = position;
    step.TransformConfigs.Angle = {0, yaw, 0};
    step.TweenConfigs.TimeDo = 0.5f;
    return step;
}

void BM_LoopingPoses(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine.AddSystem<engine::TweenSystem>();
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::GameObject& go = *engine::GameObject::Create("Fan");
        go.SetActive(false);
        auto& loop = go.AddComponent<LoopTransformAnimationQXNew>();
        loop.mainTransform = go.transform();
        loop.configs = {Pose({0, 0, 0}, 0), Pose({1, 0, 0}, 90), Pose({1, 1, 0}, 180)};
        go.SetActive(true);
    }
    engine.Step(FrameTime, 5);  // every loop past its start
    for (auto _ : state)
        engine.Step(FrameTime);
}
BENCHMARK(BM_LoopingPoses)->Arg(1000)->Unit(benchmark::kMicrosecond);

// range(1) 0: a thirtieth of the togglers is driven every frame, so all of them are always
// moving; 1: the frame in which all of them are driven at once (the frames between, while
// they move, are run outside the measurement).
void BM_TransformTogglersOpening(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine.AddSystem<engine::TweenSystem>();
    std::vector<TransformTogglerNew*> togglers;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto& toggler = engine::GameObject::Create("Door")->AddComponent<TransformTogglerNew>();
        toggler.main = toggler.transform();
        toggler.timeOpen = 0.5f;
        toggler.doJump = i % 2 == 1;
        toggler.jumpForce = 1;
        toggler.jumpCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        toggler.openConfig = {{0, 3, 0}, {0, 90, 0}, {1.5f, 1.5f, 1.5f}};
        togglers.push_back(&toggler);
    }
    const bool allAtOnce = state.range(1) == 1;
    int frame = 0;
    int reports = 0;
    const auto report = [&reports] { ++reports; };
    const auto drive = [&](size_t first, size_t every, bool open) {
        for (size_t i = first; i < togglers.size(); i += every)
            open ? togglers[i]->Open(report) : togglers[i]->Close(report);
    };
    for (auto _ : state) {
        if (allAtOnce) {
            state.PauseTiming();
            engine.Step(FrameTime, 29);
            state.ResumeTiming();
            drive(0, 1, frame % 2 == 0);
        } else {
            drive(static_cast<size_t>(frame % 30), 30, (frame / 30) % 2 == 0);
        }
        engine.Step(FrameTime);
        ++frame;
    }
    benchmark::DoNotOptimize(reports);
}
BENCHMARK(BM_TransformTogglersOpening)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
