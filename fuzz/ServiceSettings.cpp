// The data folder's services.json, over the bundled defaults.
#include <cstdint>

#include "engine/core/Application.h"
#include "engine/services/ServiceSettings.h"
#include "fuzz/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path dataFolder = fuzz::ScratchFolder() / "data";
    // WriteFile creates the "data" folder when it is missing and truncates the file, so nothing of
    // a longer earlier input remains.
    fuzz::WriteFile(dataFolder / engine::ServiceSettings::FileName, data, size);
    engine::ServiceSettings::Load(dataFolder, engine::Application::ContentPath());
    return 0;
}
