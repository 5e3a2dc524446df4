#pragma once
// Colour texts: "#RRGGBBAA" written, HTML-style colour texts read.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace ZemExtension::ColorExtension {

// "#" and eight upper-case hex digits; channels clamped to [0, 1], times 255, rounded.
std::string ToHexaCode(engine::Color color);
// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (alpha 1 when absent); nothing otherwise.
std::optional<engine::Color> ParseHtmlColor(std::string_view text);
engine::Color ToColor(std::string_view hexaCode, engine::Color defaultValue);
bool SameHexaCode(engine::Color color1, engine::Color color2);

}  // namespace ZemExtension::ColorExtension
