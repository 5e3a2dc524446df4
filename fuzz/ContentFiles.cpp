// Content files: the input as a template or data asset under Resources and as a scene; the
// scene is loaded, the template placed in it, and two frames run.
#include <cstdint>

#include "app/ContentTypes.h"
#include "engine/app/EngineSystems.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "fuzz/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& folder = fuzz::ScratchFolder();
    static const bool ready = [&] {
        engine::Application::SetContentPath(folder / "content");
        engine::Application::SetPersistentDataPath(folder / "data");
        RegisterContentTypes();
        return true;
    }();
    (void)ready;
    fuzz::WriteFile(folder / "content/Resources/Fuzz/Input.json", data, size);
    fuzz::WriteFile(folder / "content/Scenes/Input.json", data, size);
    engine::Resources::UnloadAll();
    {
        engine::Engine engine(std::make_unique<engine::ManualClock>());
        engine::InstallEngineSystems(engine, engine::DisplayMode::Headless);
        engine.Scenes().LoadScene("Input");
        if (auto loaded = engine::Resources::Load<engine::Template>("Fuzz/Input"))
            engine::Instantiate(loaded->Root());
        engine.Step(1.0 / 60.0, 2);
    }
    engine::Resources::UnloadAll();
    return 0;
}
