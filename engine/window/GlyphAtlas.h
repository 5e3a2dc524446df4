#pragma once
// Latin glyphs of one TrueType font baked into a single-channel texture, and the quads
// that draw a line of UTF-8 text with them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace engine {

struct GlyphQuad {
    Rect position;  // pixels at the requested size, y up from the baseline
    Rect uv;        // 0..1 in the atlas, v down
};

class GlyphAtlas {
public:
    // Bakes the font (DejaVu Sans unless a file is given); invalid with an error logged when
    // the font can't be read.
    explicit GlyphAtlas(const std::string& fontFile = "");
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;

    bool Valid() const { return texture_ != 0; }
    unsigned Texture() const { return texture_; }
    // One character's quad at pixelSize with the pen at the origin on the baseline; false for
    // characters the atlas lacks (and for spaces, which draw nothing).
    bool Quad(char32_t code, float pixelSize, GlyphQuad& quad) const;
    // Quads for one line at pixelSize, from x = 0 on the baseline; unknown characters are skipped.
    std::vector<GlyphQuad> Layout(std::string_view utf8, float pixelSize) const;
    float Advance(std::string_view utf8, float pixelSize) const;
    float Ascent(float pixelSize) const { return ascent_ * pixelSize / kBakeSize; }
    float Descent(float pixelSize) const { return descent_ * pixelSize / kBakeSize; }  // negative

private:
    static constexpr float kBakeSize = 48;
    static constexpr int kFirst = 32;
    static constexpr int kCount = 224;  // through U+00FF
    static constexpr int kAtlasSize = 1024;
    struct Glyph {
        float x0, y0, x1, y1;            // pixels in the atlas
        float xoff, yoff, xoff2, yoff2;  // from the pen, y down
        float advance;
    };
    std::vector<Glyph> glyphs_;
    float ascent_ = 0, descent_ = 0;
    unsigned texture_ = 0;
};

// The next code point of UTF-8 text, advancing at; U+FFFD for a malformed byte.
char32_t NextCodePoint(std::string_view text, size_t& at);

}  // namespace engine
