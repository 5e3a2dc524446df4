/*
 * Turns values into text and fills numbered placeholders in a pattern. The Format template
 * converts each argument with a ToText overload first, so FormatList only joins finished strings.
 * The pattern is read once from left to right and inserted text is not scanned again, so braces
 * inside an argument come out unchanged.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>

namespace engine {

std::string ToText(bool value) {
    return value ? "True" : "False";
}

namespace {
template <class F>
std::string FloatText(F value) {
    // to_chars has its own spellings for these values, so they are settled before it is called.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest form of a double takes at most 24 characters, so it fits.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}
}  // namespace

std::string ToText(double value) {
    return FloatText(value);
}
std::string ToText(float value) {
    return FloatText(value);
}
std::string ToText(long long value) {
    return std::to_string(value);
}
std::string ToText(unsigned long long value) {
    return std::to_string(value);
}

std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string_view::npos) {
                std::string_view inside = pattern.substr(i + 1, close - i - 1);
                size_t index = 0;
                auto [ptr, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
                // The whole text between the braces must be a number in range. With two arguments
                // {1} gives the second, while {}, {x}, {1a} and {2} fall through: the brace is
                // copied and the rest follows as plain text.
                if (ec == std::errc() && ptr == inside.data() + inside.size() && !inside.empty() &&
                    index < arguments.size()) {
                    out += arguments[index];
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

}  // namespace engine
