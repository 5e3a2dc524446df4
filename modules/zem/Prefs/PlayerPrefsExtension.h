#pragma once
// The saved forms for values the preference store has no type for. Every write reaches the
// store at once; absent keys, and damaged texts, read as the caller's default.
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/Prefs.h"
#include "modules/zem/Common/DateTime.h"

namespace ZemExtension::PlayerPrefsExtension {

// 1 or 0; only 1 reads true.
void SetBool(std::string_view key, bool value);
bool GetBool(std::string_view key, bool defaultValue);
// {"value":N} with the date's binary form.
void SetDateTime(std::string_view key, const DateTime& value);
DateTime GetDateTime(std::string_view key, const DateTime& defaultValue);
// Floats under key + "_x", "_y" and "_z".
void SetVector3(std::string_view key, engine::Vector3 vect);
engine::Vector3 GetVector3(std::string_view key, engine::Vector3 defaultVector);
// "#RRGGBBAA".
void SetColor(std::string_view key, engine::Color value);
engine::Color GetColor(std::string_view key, engine::Color defaultValue);

// A record as the engine's JSON text of its fields.
template <engine::Reflected T>
void SetValue(std::string_view key, const T& value) {
    engine::Prefs::SetString(key, engine::ToJson(value));
}

void WarnDamaged(std::string_view key, std::string_view error);

// A copy of defaultValue when absent, empty or not a record. Fields that cannot be read keep
// defaultValue's values, with a warning naming them; the others are kept.
template <engine::Reflected T>
T GetValue(std::string_view key, const T& defaultValue) {
    const std::string text = engine::Prefs::GetString(key);
    if (text.empty()) return defaultValue;
    engine::JsonResult<T> read = engine::FromJson<T>(text, defaultValue);
    if (!read.error.empty()) WarnDamaged(key, read.error);
    return read.value ? std::move(*read.value) : defaultValue;
}

}  // namespace ZemExtension::PlayerPrefsExtension
