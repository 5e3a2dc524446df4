// The game's executable: a window where there is a display, else a headless run.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ContentTypes.h"
#include "app/DemoScene.h"
#include "app/PlaySummary.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/RunOptions.h"
#include "engine/app/WindowRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/services/LoggedHaptics.h"
#include "game/core/Datas/ListWorldDataQXNew.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "modules/zem/Extensions/GameExtensions.h"

using namespace engine;

namespace {

// The scene StartGame loads when the options name none.
constexpr const char* BootScene = "Boot";
// What a headless run of the game plays when no input script is named.
constexpr const char* BundledPlay = "Input/world1.txt";

// An empty scene name counts as the game because StartGame turns it into the boot scene; the two
// have to agree. Only the game gets the bundled input, the play summary and the check for a world.
bool IsGame(const RunOptions& options) {
    return options.scene.empty() || options.scene == BootScene;
}

// The types, the demo scene and the extensions have to be in place before the load, which is the
// step that may use them. The result is that of the load.
bool StartGame(Engine& engine, const RunOptions& options) {
    RegisterContentTypes();
    RegisterDemoScene(engine.Scenes());
    ZemExtension::GameExtensions::Install(engine);
    return engine.Scenes().LoadScene(options.scene.empty() ? BootScene : options.scene);
}

// Takes its own copy of the options because it may fill in the run's length. Returns 0 for success
// and 1 for an input script that does not load, a scene that does not start or a game without a
// world.
int RunHeadless(RunOptions options) {
    Engine engine(std::make_unique<ManualClock>());
    InstallEngineSystems(engine, DisplayMode::Headless);
    std::filesystem::path inputFile = options.inputFile;
    if (inputFile.empty() && IsGame(options)) inputFile = Application::ContentPath() / BundledPlay;
    std::optional<InputScript> script;
    if (!inputFile.empty()) {
        script = InputScript::Load(inputFile);
        if (!script) return 1;
    }
    // Applies only when neither limit was given. A script whose last event is at 40 seconds gives
    // a run of 42; without a script, or with an empty one, it is 5. The last event is taken as the
    // latest, so the events must be in time order.
    if (options.frames == 0 && options.seconds == 0) {
        // The play to its end, and two seconds to see what it led to.
        options.seconds = 5;
        if (script && !script->Events().empty()) options.seconds = script->Events().back().time + 2;
    }
    // Built only now, as the length in the options is settled above. The script is moved away two
    // lines further on, so its events must have been read by then too.
    HeadlessRunner runner(options);
    runner.SetDate(engine);
    if (script) Engine::System<Input>().PlayScript(std::move(*script));
    // Starts before the game does, so that errors logged while the scene loads are counted in the
    // summary as well.
    LogCapture log;
    if (!StartGame(engine, options)) return 1;
    RunSummary summary = runner.Run(engine);
    Log::Info(Format("Headless run: {0} frames, {1} s of game time, {2} objects left", summary.frames,
                     static_cast<float>(summary.seconds), GameObject::AllObjects().size()));
    if (auto* haptics = Engine::FindSystem<LoggedHaptics>())
        Log::Info(Format("Haptic impacts: {0} soft, {1} medium", haptics->Count(HapticImpact::Soft),
                         haptics->Count(HapticImpact::Medium)));
    if (!IsGame(options)) return 0;
    Log::Info(PlaySummary(log.Count(LogLevel::Error)));
    // Lists that loaded without a world to play in leave the game on its loading screen.
    DataManagerQXNew* data = DataManagerQXNew::Ins();
    // The check waits for IsLoaded, so a run that ends while the data is still loading is not
    // reported as lacking a world.
    if (data && data->IsLoaded && !(data->Worlds && data->Worlds->PlayingWorld())) {
        Log::Error(Format("The game has no world to play: the world list \"{0}/Worlds\" is missing or empty",
                          DataManagerQXNew::ListRoot));
        return 1;
    }
    return 0;
}

int RunWindowed(const RunOptions& options) {
    Engine engine;
    InstallEngineSystems(engine, DisplayMode::Window);
    WindowRunSettings settings;
    settings.window.width = options.width;
    settings.window.height = options.height;
    settings.window.fullscreen = options.fullscreen;
    settings.frames = options.frames;
    settings.screenshotFile = options.screenshot.string();
    // The start happens inside the runner's callback, so its outcome is carried out through this
    // variable; a failure of either the window run or the start ends in exit code 1.
    bool started = true;
    if (!WindowRunner(settings).Run(engine, [&] { started = StartGame(engine, options); })) return 1;
    return started ? 0 : 1;
}

}  // namespace

// Exits with 2 for arguments that do not parse, with 0 after printing the help, and otherwise with
// the result of the run, or 1 when the log file cannot be opened.
int main(int argc, char** argv) {
    std::string error;
    auto options = RunOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), RunOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::printf("%s", RunOptions::Usage());
        return 0;
    }
    // Has to come before the log file is set, whose path is derived from this folder.
    if (!options->dataFolder.empty()) Application::SetPersistentDataPath(options->dataFolder);
    if (!Log::SetFile(Application::PersistentDataPath() / "log.txt")) {
        Log::Error("The data folder " + Application::PersistentDataPath().string() +
                   " cannot be used: its log file cannot be written there");
        return 1;
    }
    const bool window = !options->headless && Window::DisplayAvailable();
    return window ? RunWindowed(*options) : RunHeadless(*options);
}
