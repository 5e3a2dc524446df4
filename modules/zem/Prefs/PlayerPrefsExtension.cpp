/*
 * Translates flags, dates, vectors and colors to and from the integers, floats and strings that
 * the preference store holds. Dates go through the JSON record helpers SetValue and GetValue,
 * vectors are split over three keys, and colors become hex text. Each getter takes the default to
 * use when nothing usable is saved.
 */
#include "modules/zem/Prefs/PlayerPrefsExtension.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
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
    if (!engine::Prefs::HasKey(key)) return defaultValue;
    // A saved 2 reads as false even when the default is true, since the default counts just for a
    // missing key.
    return engine::Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

// Called by GetValue, which carries on after the warning with whatever could be read.
void WarnDamaged(std::string_view key, std::string_view error) {
    engine::Log::Warning(engine::Format(
        "Saved value under '{0}' is damaged ({1}); using the default for what cannot be read", key, error));
}

void SetDateTime(std::string_view key, const DateTime& value) {
    SetValue(key, JsonDateTime(value));
}

// Read at every launch ("last_time_login"): a damaged value must not stop the game.
DateTime GetDateTime(std::string_view key, const DateTime& defaultValue) {
    // With nothing saved, the default is returned as it is, without the trip through its binary
    // form.
    if (engine::Prefs::GetString(key).empty()) return defaultValue;
    return GetValue(key, JsonDateTime(defaultValue));
}

void SetVector3(std::string_view key, engine::Vector3 vect) {
    engine::Prefs::SetFloat(Component(key, "_x"), vect.x);
    engine::Prefs::SetFloat(Component(key, "_y"), vect.y);
    engine::Prefs::SetFloat(Component(key, "_z"), vect.z);
}

engine::Vector3 GetVector3(std::string_view key, engine::Vector3 defaultVector) {
    // Each component falls back on its own: if just the "_y" key is missing, x and z still come
    // from the store.
    return {engine::Prefs::GetFloat(Component(key, "_x"), defaultVector.x),
            engine::Prefs::GetFloat(Component(key, "_y"), defaultVector.y),
            engine::Prefs::GetFloat(Component(key, "_z"), defaultVector.z)};
}

void SetColor(std::string_view key, engine::Color value) {
    engine::Prefs::SetString(key, ColorExtension::ToHexaCode(value));
}

engine::Color GetColor(std::string_view key, engine::Color defaultValue) {
    // The default goes along to the parser, which uses it for text that is not a color.
    return ColorExtension::ToColor(engine::Prefs::GetString(key), defaultValue);
}

}  // namespace ZemExtension::PlayerPrefsExtension
