// The game's executable: a window where there is a display, else a headless run.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/RunOptions.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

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
    if (!options->dataFolder.empty())
        Application::SetPersistentDataPath(options->dataFolder);
    Log::SetFile(Application::PersistentDataPath() / "log.txt");

    Engine engine(std::make_unique<ManualClock>());
    RegisterDemoScene(engine.Scenes());
    const std::string scene = options->scene.empty() ? "Demo" : options->scene;
    if (!engine.Scenes().LoadScene(scene))
        return 1;
    if (options->frames == 0 && options->seconds == 0)
        options->seconds = 5;

    RunSummary summary = HeadlessRunner(*options).Run(engine);
    Log::Info(Format("Headless run: {0} frames, {1} s of game time, {2} objects left", summary.frames,
                     static_cast<float>(summary.seconds), GameObject::AllObjects().size()));
    return 0;
}
