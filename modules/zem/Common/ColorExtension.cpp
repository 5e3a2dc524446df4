/*
 * Writes colours as # and eight hex digits and reads them back, also accepting shorter forms.
 * Parsing reports bad text as an empty optional, which ToColor turns into the caller's default.
 * Comparison goes through the text, so it sees only 8 bits per channel.
 */
#include "modules/zem/Common/ColorExtension.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace ZemExtension::ColorExtension {

namespace {

int ToByte(float channel) {
    // Clamping keeps each channel within two hex digits; 0.5 becomes 127.5 and rounds to 128,
    // written 80.
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The unsigned char cast is needed because tolower is undefined for negative values other than
    // EOF.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

}  // namespace

std::string ToHexaCode(engine::Color color) {
    // Exactly fits #, eight digits and the terminating zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                  ToByte(color.a));
    return text;
}

std::optional<engine::Color> ParseHtmlColor(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    // Three or four digits mean one per channel, six or eight mean two.
    const size_t width = n <= 4 ? 1 : 2;
    // Alpha stays 1 when the text has only three channels.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < n / width; ++i) {
        int value = 0;
        for (size_t j = 0; j < width; ++j) {
            const int digit = HexDigit(digits[i * width + j]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        // A single digit counts as doubled, d * 16 + d = d * 17: F gives 255 and 8 gives 136.
        channels[i] = (width == 1 ? value * 17 : value) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

engine::Color ToColor(std::string_view hexaCode, engine::Color defaultValue) {
    return ParseHtmlColor(hexaCode).value_or(defaultValue);
}

bool SameHexaCode(engine::Color color1, engine::Color color2) {
    // 0.5 and 0.501 count as the same, since both round to 128.
    return ToHexaCode(color1) == ToHexaCode(color2);
}

}  // namespace ZemExtension::ColorExtension
