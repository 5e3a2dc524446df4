#pragma once
#include <string>
#include <string_view>

namespace Publisher::MyAPIExtention {

// The text without carriage returns, so texts edited on any system parse alike.
std::string CheckCorrect(std::string_view text);

}  // namespace Publisher::MyAPIExtention
