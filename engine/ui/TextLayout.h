#pragma once
// Where each character of a text goes in a box: lines broken at newlines and, when wrapping,
// before the word that would cross the box's right edge; lines aligned in the box.
// Positions are in the box's space, each glyph at its pen position on the baseline.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RichText.h"

namespace engine {

class Font;

struct PlacedGlyph {
    char32_t codepoint;
    Vector2 position;
    float size;
    Color color;
    bool bold, italic;
};

struct TextLine {
    size_t firstGlyph, glyphCount;
    float width;
    float baseline;  // y in the box's space
};

struct TextSettings {
    std::shared_ptr<const Font> font;
    float fontSize = 14;
    float lineSpacing = 1;  // multiple of the font's line height
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    Color color = Color::White();
};

class TextLayout {
public:
    // Without a font nothing is placed.
    static TextLayout Build(std::string_view text, const TextSettings& settings, Rect box);

    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs_; }
    const std::vector<TextLine>& Lines() const { return lines_; }
    // The widest line and the height of all lines.
    Vector2 Size() const { return size_; }

private:
    std::vector<PlacedGlyph> glyphs_;
    std::vector<TextLine> lines_;
    Vector2 size_{0, 0};
};

}  // namespace engine
