// The local remote-configuration file: fetched, activated and every value read as each type.
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/services/LocalRemoteConfig.h"
#include "fuzz/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path dataFolder = fuzz::ScratchFolder();
    // Written before the system is created and fetches, so that both find this input's bytes and
    // not those of the run before.
    fuzz::WriteFile(dataFolder / engine::LocalRemoteConfig::FileName, data, size);
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::ServiceSettings::RemoteConfig settings;
    settings.fetchSeconds = 0;
    auto& remote = engine.AddSystem<engine::LocalRemoteConfig>(engine, settings, dataFolder);
    bool fetched = false;
    remote.Fetch(0, [&] { fetched = true; });
    // Steps until the callback has set the flag, at most four frames of 0.1 s; without a callback
    // the run still goes on to Activate.
    for (int frame = 0; frame < 4 && !fetched; ++frame)
        engine.Step(0.1, 1);
    // One more step follows before the values are read.
    remote.Activate([](bool) {});
    engine.Step(0.1, 1);
    for (const auto& [key, value] : remote.AllValues()) {
        value.AsBool();
        value.AsLong();
        value.AsDouble();
        remote.GetValue(key);
    }
    return 0;
}
