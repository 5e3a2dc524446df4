/*
 * Pads texts by repeating a fill string.
 */
#include "modules/zem/Common/StringExtension.h"

namespace ZemExtension::StringExtension {

// A zero or negative loop gives an empty string, so the Fill functions never shorten text.
std::string Loop(std::string_view str, int loop) {
    std::string result;
    for (int i = 0; i < loop; ++i)
        result += str;
    return result;
}

// Counts copies of fill, not characters: "7" filled with "0" to 2 gives "07".
std::string FillBefore(std::string_view str, std::string_view fill, int maxLength) {
    return Loop(fill, maxLength - static_cast<int>(str.size())) + std::string(str);
}

std::string FillAfter(std::string_view str, std::string_view fill, int maxLength) {
    return std::string(str) + Loop(fill, maxLength - static_cast<int>(str.size()));
}

}  // namespace ZemExtension::StringExtension
