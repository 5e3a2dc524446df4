// Scripted input files, as the headless runner reads them.
#include <cstdint>
#include <string_view>

#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    return 0;
}
