#pragma once
// Text padding. Lengths count bytes (the game pads digits only).
#include <string>
#include <string_view>

namespace ZemExtension::StringExtension {

// str repeated loop times; empty for 0 or less.
std::string Loop(std::string_view str, int loop);
// Pads before str with fill until maxLength; a longer fill may overshoot it.
std::string FillBefore(std::string_view str, std::string_view fill, int maxLength);
std::string FillAfter(std::string_view str, std::string_view fill, int maxLength);

}  // namespace ZemExtension::StringExtension
