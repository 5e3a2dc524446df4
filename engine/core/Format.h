#pragma once
// Text with positional placeholders: Format("{0} of {1}", 3, 5) == "3 of 5".
// Numbers print as their shortest round-trip form, booleans as "True" / "False".
// "{{" and "}}" stand for braces; a placeholder without an argument stays as written.
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string ToText(bool value);
std::string ToText(double value);
std::string ToText(float value);
std::string ToText(long long value);
std::string ToText(unsigned long long value);
inline std::string ToText(int value) {
    return ToText(static_cast<long long>(value));
}
inline std::string ToText(long value) {
    return ToText(static_cast<long long>(value));
}
inline std::string ToText(unsigned value) {
    return ToText(static_cast<unsigned long long>(value));
}
inline std::string ToText(unsigned long value) {
    return ToText(static_cast<unsigned long long>(value));
}
inline std::string ToText(std::string_view value) {
    return std::string(value);
}
inline std::string ToText(const std::string& value) {
    return value;
}
inline std::string ToText(const char* value) {
    return value ? value : "";
}
inline std::string ToText(char value) {
    return std::string(1, value);
}

std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {ToText(args)...});
}

}  // namespace engine
