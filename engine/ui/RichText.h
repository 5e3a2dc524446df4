#pragma once
// Text with the markup the game writes: <color=#RRGGBB> or <color=#RRGGBBAA> or a colour
// name (red, green, blue, white, black, yellow), <b>, <i> and <size=N>, each closed by its
// </tag>. Anything else, and a tag that does not parse, stays as plain text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct TextRun {
    std::u32string text;
    Color color;
    float size = 0;
    bool bold = false;
    bool italic = false;
};

namespace RichText {

// UTF-8 in; invalid bytes become U+FFFD. With markup off the whole text is one run.
std::vector<TextRun> Parse(std::string_view text, Color color, float size, bool markup);
std::u32string DecodeUtf8(std::string_view text);

}  // namespace RichText
}  // namespace engine
