#pragma once
// A JSON content file read whole; internal to the data layer.
#include <filesystem>
#include <optional>

#include "engine/data/JsonFields.h"

namespace engine {

// Empty, with an error naming the file, when it cannot be read or is not JSON.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file);

}  // namespace engine
