#include "modules/zem/Prefs/PlayerPrefsExtension.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "modules/zem/Common/ColorExtension.h"
#include "modules/zem/Prefs/JsonDateTime.h"

namespace ZemExtension::PlayerPrefsExtension {

namespace {
std::string Component(std::string_view key, const char* suffix) {
    return std::string(key) + suffix;
}
}  // namespace

void SetBool(std::string_view key, bool value) {
    engine::Prefs::SetInt(key, value ? 1 : 0);
}

bool GetBool(std::string_view key, bool defaultValue) {
    if (!engine::Prefs::HasKey(key))
        return defaultValue;
    return engine::Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetDateTime(std::string_view key, const DateTime& value) {
    engine::Prefs::SetString(key, JsonDateTime(value).ToJson());
}

DateTime GetDateTime(std::string_view key, const DateTime& defaultValue) {
    const std::string text = engine::Prefs::GetString(key);
    if (text.empty())
        return defaultValue;
    // Read at every launch: a damaged value must not stop the game.
    const std::optional<JsonDateTime> date = JsonDateTime::FromJson(text);
    if (!date) {
        engine::Log::Warning(engine::Format("Saved date under '{0}' is damaged; using the default", key));
        return defaultValue;
    }
    return *date;
}

void SetVector3(std::string_view key, engine::Vector3 vect) {
    engine::Prefs::SetFloat(Component(key, "_x"), vect.x);
    engine::Prefs::SetFloat(Component(key, "_y"), vect.y);
    engine::Prefs::SetFloat(Component(key, "_z"), vect.z);
}

engine::Vector3 GetVector3(std::string_view key, engine::Vector3 defaultVector) {
    return {engine::Prefs::GetFloat(Component(key, "_x"), defaultVector.x),
            engine::Prefs::GetFloat(Component(key, "_y"), defaultVector.y),
            engine::Prefs::GetFloat(Component(key, "_z"), defaultVector.z)};
}

void SetColor(std::string_view key, engine::Color value) {
    engine::Prefs::SetString(key, ColorExtension::ToHexaCode(value));
}

engine::Color GetColor(std::string_view key, engine::Color defaultValue) {
    return ColorExtension::ToColor(engine::Prefs::GetString(key), defaultValue);
}

}  // namespace ZemExtension::PlayerPrefsExtension
