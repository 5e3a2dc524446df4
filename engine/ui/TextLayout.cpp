/*
 * Places the glyphs of a text in two passes. The first runs a pen along each line and stores lines
 * as ranges into one glyph array, so wrapping a word only starts a new range and shifts x. The
 * second measures the lines, derives the text's size and adds the alignment offset and baseline to
 * each glyph.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

namespace engine {

namespace {

// Relies on TextAnchor listing its values row by row: value 5 gives column 2 and row 1, middle
// right.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower

}  // namespace

TextLayout TextLayout::Build(std::string_view text, const TextSettings& settings, Rect box) {
    TextLayout layout;
    const Font* font = settings.font.get();
    if (!font) return layout;

    // Pass 1: glyphs with x along their line; lines as glyph ranges.
    std::vector<PlacedGlyph>& glyphs = layout.glyphs_;
    std::vector<TextLine>& lines = layout.lines_;
    // The first line exists before any glyph, so lines.back() is valid and an empty text still
    // measures one line high.
    lines.push_back({0, 0, 0, 0});
    float penX = 0;
    char32_t previous = 0;
    size_t lastSpace = SIZE_MAX;  // index of the last space on the current line
    auto newLine = [&](size_t first) {
        lines.back().glyphCount = first - lines.back().firstGlyph;
        lines.push_back({first, 0, 0, 0});
        penX = 0;
        previous = 0;
        lastSpace = SIZE_MAX;
    };
    for (const TextRun& run : RichText::Parse(text, settings.color, settings.fontSize, settings.richText)) {
        for (char32_t c : run.text) {
            if (c == U'\n') {
                newLine(glyphs.size());
                continue;
            }
            const float advance =
                font->Advance(c, run.size) + (previous ? font->Kerning(previous, c, run.size) : 0);
            const bool lineHasText = glyphs.size() > lines.back().firstGlyph;
            // A space never causes a break, so trailing spaces may hang past the edge. The first
            // glyph of a line is placed even when it is wider than the box. With a box 50 wide and
            // advances of 10, "ab cdef" breaks at e: c and d move from x 30 and 40 to 0 and 10,
            // and e lands at 20.
            if (settings.wrap && c != U' ' && lineHasText && penX + advance > box.width) {
                // Move the word after the last space down; a word alone on its line breaks here.
                const size_t first = lastSpace != SIZE_MAX ? lastSpace + 1 : glyphs.size();
                const float shift = first < glyphs.size() ? glyphs[first].position.x : penX;
                newLine(first);
                for (size_t i = first; i < glyphs.size(); ++i)
                    glyphs[i].position.x -= shift;
                penX = glyphs.size() > first ? glyphs.back().position.x +
                                                   font->Advance(glyphs.back().codepoint, glyphs.back().size)
                                             : 0;
            }
            if (c == U' ') lastSpace = glyphs.size();
            glyphs.push_back({c, {penX, 0}, run.size, run.color, run.bold, run.italic});
            penX += advance;
            previous = c;
        }
    }
    lines.back().glyphCount = glyphs.size() - lines.back().firstGlyph;

    // Pass 2: widths (trailing spaces do not count), then alignment in the box.
    const float lineHeight = font->LineHeight(settings.fontSize) * settings.lineSpacing;
    for (TextLine& line : lines) {
        // Walks back over trailing spaces so they don't push centred or right-aligned text aside;
        // a line of spaces alone keeps width 0.
        for (size_t i = line.firstGlyph + line.glyphCount; i > line.firstGlyph; --i) {
            const PlacedGlyph& g = glyphs[i - 1];
            if (g.codepoint == U' ') continue;
            line.width = g.position.x + font->Advance(g.codepoint, g.size);
            break;
        }
        layout.size_.x = std::max(layout.size_.x, line.width);
    }
    layout.size_.y = font->Ascent(settings.fontSize) - font->Descent(settings.fontSize) +
                     lineHeight * static_cast<float>(lines.size() - 1);
    // Here y grows upward, and the row picks none, half or all of the spare height. A box from 0
    // to 100 with text 40 high gives a top of 100, 70 or 40.
    const float top = box.y + box.height -
                      (box.height - layout.size_.y) * 0.5f * static_cast<float>(Row(settings.alignment));
    for (size_t n = 0; n < lines.size(); ++n) {
        TextLine& line = lines[n];
        line.baseline = top - font->Ascent(settings.fontSize) - lineHeight * static_cast<float>(n);
        const float left =
            box.x + (box.width - line.width) * 0.5f * static_cast<float>(Column(settings.alignment));
        for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
            glyphs[i].position += Vector2(left, line.baseline);
        }
    }
    return layout;
}

}  // namespace engine
