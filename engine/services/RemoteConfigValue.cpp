/*
 * Reads the stored text as a whole: a conversion either consumes all of it or gives no value, so
 * callers can tell a bad text from a real 0 or false.
 */
#include "engine/services/RemoteConfigValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

template <class T>
std::optional<T> Parse(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12px" parses as 12 but leaves
    // last short of end and is refused. Numbers too large for T come back as an error.
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<bool> RemoteConfigValue::AsBool() const {
    std::string lower = text_;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"}) {
        if (lower == yes) return true;
    }
    for (const char* no : {"0", "false", "f", "no", "n", "off"}) {
        if (lower == no) return false;
    }
    return std::nullopt;
}

std::optional<int64_t> RemoteConfigValue::AsLong() const {
    return Parse<int64_t>(text_);
}

std::optional<double> RemoteConfigValue::AsDouble() const {
    auto value = Parse<double>(text_);
    // from_chars also accepts "inf" and "nan", which are refused here.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace engine
