#pragma once
// The ".json" resources: templates ({"objects": [...]}) and data assets
// ({"type": ..., "fields": {...}}). Internal to the data layer.
#include <filesystem>
#include <memory>

#include "engine/core/Asset.h"
#include "engine/data/JsonFields.h"

namespace engine {

std::shared_ptr<Asset> LoadJsonAsset(const std::filesystem::path& file);
// The building half, from a file already parsed (on the main thread).
std::shared_ptr<Asset> BuildJsonAsset(const Json& document, const std::filesystem::path& file);

}  // namespace engine
