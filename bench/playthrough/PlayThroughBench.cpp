// The bundled play of World 1 in one process, as a headless run plays it: the boot scene, then
// content/Input/world1.txt to its end and two seconds more at 1/60 s frames. The play must run
// at least 20 times faster than real time ("x_real_time"), and boot to playable (the loading
// screen closed and the player let go) must cost under 1 s of CPU.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/ContentTypes.h"
#include "engine/app/EngineSystems.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "game/core/Managers/AppManagerQXNew.h"
#include "modules/zem/Extensions/GameExtensions.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A fresh game on a manual clock, booted as the executable boots it, over an empty data folder.
struct Game {
    std::unique_ptr<engine::Engine> engine;

    Game() {
        const auto data = std::filesystem::temp_directory_path() / "bench_playthrough";
        std::filesystem::remove_all(data);
        engine::Application::SetPersistentDataPath(data);
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        engine::Resources::UnloadAll();
        engine = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>());
        engine::InstallEngineSystems(*engine, engine::DisplayMode::Headless);
        RegisterContentTypes();
        ZemExtension::GameExtensions::Install(*engine);
        engine->Scenes().LoadScene("Boot");
    }
};

void BM_PlayThrough(benchmark::State& state) {
    std::optional<engine::InputScript> script =
        engine::InputScript::Load(engine::Application::ContentPath() / "Input/world1.txt");
    if (!script || script->Events().empty()) {
        state.SkipWithError("no bundled play");
        return;
    }
    const double seconds = script->Events().back().time + 2;
    const int frames = static_cast<int>(std::ceil(seconds / kFrame));
    for (auto _ : state) {
        Game game;
        engine::Engine::System<engine::Input>().PlayScript(*script);
        for (int i = 0; i < frames; ++i)
            game.engine->Step(kFrame);
    }
    state.counters["game_seconds"] = seconds;
    state.counters["x_real_time"] =
        benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PlayThrough)->Unit(benchmark::kMillisecond);

void BM_BootToPlayable(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        int frames = 0;
        while (!(AppManagerQXNew::Ins() && AppManagerQXNew::Ins()->IsInitialized) && frames < 60 * 60) {
            game.engine->Step(kFrame);
            ++frames;
        }
        if (frames == 60 * 60) state.SkipWithError("the game never became playable");
        state.counters["game_seconds"] = frames * kFrame;
    }
}
BENCHMARK(BM_BootToPlayable)->Unit(benchmark::kMillisecond);

}  // namespace
