// Frames per second drawing a 2k-object scene in a window (under Xvfb with Mesa's software
// renderer where there is no display). Read, not asserted.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Primitive.h"
#include "engine/window/GlBackend.h"
#include "engine/window/Window.h"
#include "tests/support/VirtualDisplay.h"

using namespace engine;

namespace {

void BM_DrawTwoThousandObjects(benchmark::State& state) {
    // Comes before the window, which needs a display to open on.
    testing::VirtualDisplay display;
    Engine engine(std::make_unique<ManualClock>());
    // With vsync on, the swap could wait for the screen and the result would show its refresh
    // rate.
    auto window = Window::Open({.title = "draw bench", .width = 640, .height = 360, .vsync = false});
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    engine.AddSystem<GlBackend>(*window);
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    camera->transform().SetPosition({0, 20, -40});
    camera->transform().LookAt(Vector3{0, 0, 0});
    GameObject::Create("Sun")->AddComponent<Light>().SetType(LightType::Directional);
    for (int i = 0; i < 2000; ++i) {
        GameObject* box = CreatePrimitive(i % 2 ? PrimitiveType::Cube : PrimitiveType::Sphere);
        // A grid of 50 columns by 40 rows centred near the origin, where the camera looks: object
        // 1999 lands at x = 24, z = 19. The row relies on integer division.
        box->transform().SetPosition({static_cast<float>(i % 50) - 25, 0, static_cast<float>(i / 50) - 20});
    }
    for (auto _ : state) {
        // The clock is manual, so this advances simulated time by a sixtieth of a second however
        // long the drawing takes.
        engine.Step(1.0 / 60);
        window->SwapBuffers();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall time also counts waiting outside this thread's CPU time, and the fps rate is divided by it.
BENCHMARK(BM_DrawTwoThousandObjects)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
