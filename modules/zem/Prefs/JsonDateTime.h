#pragma once
// The saved form of a date: {"value":N}, N the date's binary form (DateTime::ToBinary).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "modules/zem/Common/DateTime.h"

namespace ZemExtension {

struct JsonDateTime {
    int64_t value = 0;

    JsonDateTime() = default;
    JsonDateTime(const DateTime& date) : value(date.ToBinary()) {}
    operator DateTime() const { return DateTime::FromBinary(value); }

    // No blanks: {"value":-8584...}.
    std::string ToJson() const;
    // Nothing when text is not such an object.
    static std::optional<JsonDateTime> FromJson(std::string_view text);
};

}  // namespace ZemExtension
