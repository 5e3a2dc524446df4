// UI cost for a 500-element screen: the per-frame layout pass when nothing changed, one
// pointer raycast, and a whole engine frame with the screen up.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A canvas with 10 columns, each a fitted column layout of 24 rows; every row is an
// image with a button and an icon image: 10 + 10 x 24 x 2 = 490 elements plus the canvas.
struct Screen500 {
    Screen500() : engine(std::make_unique<ManualClock>()) {
        engine.AddSystem<Input>();
        events = &engine.AddSystem<EventSystem>();
        canvas = &GameObject::Create("Canvas")->AddComponent<Canvas>();
        for (int c = 0; c < 10; ++c) {
            GameObject* column = GameObject::Create("column", &canvas->transform());
            auto& rect = column->AddComponent<RectTransform>();
            rect.SetSizeDelta({120, 600});
            rect.SetAnchoredPosition({-600.0f + c * 125, 0});
            groups.push_back(&column->AddComponent<LinearLayoutGroup>());
            fitters.push_back(&column->AddComponent<ContentSizeFitter>());
            fitters.back()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
            for (int r = 0; r < 24; ++r) {
                GameObject* row = GameObject::Create("row", &column->transform());
                row->AddComponent<RectTransform>().SetSizeDelta({120, 25});
                row->AddComponent<Image>();
                row->AddComponent<Button>();
                GameObject* icon = GameObject::Create("icon", &row->transform());
                icon->AddComponent<RectTransform>().SetSizeDelta({20, 20});
                icon->AddComponent<Image>();
            }
        }
        engine.Step(1.0 / 60);
    }

    Engine engine;
    EventSystem* events;
    Canvas* canvas;
    std::vector<LinearLayoutGroup*> groups;
    std::vector<ContentSizeFitter*> fitters;
};

void BM_LayoutNothingChanged(benchmark::State& state) {
    Screen500 screen;
    for (auto _ : state) {
        screen.canvas->FitToScreen();
        for (auto* fitter : screen.fitters)
            fitter->Fit();
        for (auto* group : screen.groups)
            group->Rebuild();
    }
}
BENCHMARK(BM_LayoutNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_PointerRaycast(benchmark::State& state) {
    Screen500 screen;
    const auto corners = screen.groups[4]->GetComponent<RectTransform>()->GetWorldCorners();
    const Vector2 overARow((corners[0].x + corners[2].x) / 2, corners[1].y - 40);
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.events->RaycastAll(overARow));
}
BENCHMARK(BM_PointerRaycast)->Unit(benchmark::kMicrosecond);

void BM_FrameWithScreen(benchmark::State& state) {
    Screen500 screen;
    for (auto _ : state)
        screen.engine.Step(1.0 / 60);
}
BENCHMARK(BM_FrameWithScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
