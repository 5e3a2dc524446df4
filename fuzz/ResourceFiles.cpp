// Resources by extension: the first byte picks the reader, the rest is the file.
#include <cstdint>
#include <string>

#include "engine/app/EngineLoaders.h"
#include "engine/core/Application.h"
#include "engine/data/Resources.h"
#include "fuzz/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        engine::RegisterEngineLoaders();
        engine::Application::SetContentPath(fuzz::ScratchFolder());
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    static const char* const kExtensions[] = {".obj", ".wav", ".ogg", ".png"};
    const std::string extension = kExtensions[data[0] % 4];
    // One name per extension, so that no other reader's file lies beside the input.
    const std::string path = "Fuzz/" + extension.substr(1);
    fuzz::WriteFile(fuzz::ScratchFolder() / "Resources" / (path + extension), data + 1, size - 1);
    engine::Resources::UnloadAll();
    engine::Resources::LoadAny(path);
    return 0;
}
