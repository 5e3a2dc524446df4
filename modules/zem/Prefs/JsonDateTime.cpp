/*
 * Writes a date as a one-field JSON object and reads it back, giving nullopt for text that does
 * not have that form.
 */
#include "modules/zem/Prefs/JsonDateTime.h"

#include <nlohmann/json.hpp>

namespace ZemExtension {

std::string JsonDateTime::ToJson() const {
    return nlohmann::json{{"value", value}}.dump();
}

std::optional<JsonDateTime> JsonDateTime::FromJson(std::string_view text) {
    // With exceptions off, bad text yields a discarded value, which fails the object test.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object())
        return std::nullopt;
    const auto it = parsed.find("value");
    // A fraction such as 1.5 or a quoted number is refused.
    if (it == parsed.end() || !it->is_number_integer())
        return std::nullopt;
    JsonDateTime date;
    date.value = it->get<int64_t>();
    return date;
}

}  // namespace ZemExtension
