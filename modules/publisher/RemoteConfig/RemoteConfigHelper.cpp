/*
 * Sends each read through one lookup, which asks the engine for the service anew, and then
 * converts what it finds. An empty optional passes through the conversion, so callers cannot tell
 * a missing service from a text that does not convert. GetString has no such signal and gives an
 * empty text without the service.
 */
#include "modules/publisher/RemoteConfig/RemoteConfigHelper.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/services/RemoteConfigService.h"

namespace Publisher::RemoteConfigHelper {

namespace {

std::optional<engine::RemoteConfigValue> Value(const std::string& key) {
    auto* service = engine::Engine::FindSystem<engine::RemoteConfigService>();
    if (!service) return std::nullopt;
    return service->GetValue(key);
}

}  // namespace

std::optional<bool> GetBool(const std::string& key) {
    auto value = Value(key);
    return value ? value->AsBool() : std::nullopt;
}

std::optional<int> GetInt(const std::string& key) {
    // Read as a long first, so the range can be checked: 3000000000 is above the int maximum of
    // 2147483647 and gives no value.
    auto value = Value(key);
    auto number = value ? value->AsLong() : std::nullopt;
    // A number that does not fit would wrap into a different one.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<float> GetFloat(const std::string& key) {
    auto value = Value(key);
    auto number = value ? value->AsDouble() : std::nullopt;
    if (!number) return std::nullopt;
    return static_cast<float>(*number);
}

std::string GetString(const std::string& key) {
    auto value = Value(key);
    return value ? value->Text() : std::string();
}

}  // namespace Publisher::RemoteConfigHelper
