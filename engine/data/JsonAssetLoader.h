#pragma once
// The ".json" resources: templates ({"objects": [...]}) and data assets
// ({"type": ..., "fields": {...}}). Internal to the data layer.
#include <filesystem>
#include <memory>

#include "engine/core/Asset.h"

namespace engine {

std::shared_ptr<Asset> LoadJsonAsset(const std::filesystem::path& file);

}  // namespace engine
