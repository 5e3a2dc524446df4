#pragma once
// Typed reads of the service's active value of a key; no value when the service is missing
// or the text does not convert (ints also when out of range).
#include <optional>
#include <string>

namespace Publisher::RemoteConfigHelper {

std::optional<bool> GetBool(const std::string& key);
std::optional<int> GetInt(const std::string& key);
std::optional<float> GetFloat(const std::string& key);
std::string GetString(const std::string& key);

}  // namespace Publisher::RemoteConfigHelper
