/*
 * Bakes one fixed range of characters into a texture when constructed, then answers every later
 * query from the stored metrics. Layout and Advance both walk UTF-8 with NextCodePoint and move a
 * pen by advances scaled down or up from the bake size; Layout also asks Quad for geometry.
 * Creating and deleting the texture needs a current OpenGL context, while measuring and layout
 * make no GL calls.
 */
#include "engine/window/GlyphAtlas.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <stb_truetype.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// Expects at to be inside the text. The lead byte's high bits give the sequence length; a bad
// lead, a truncated tail or a wrong continuation byte consumes just one byte, so callers' loops
// progress and can pick up at the next valid lead.
char32_t NextCodePoint(std::string_view text, size_t& at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return U'\uFFFD';
    }
    // The mask strips the length marker from the lead. For bytes C3 A9 the length is 2, C3 & 1F
    // gives 3, and 3 << 6 | 29 gives E9, which is U+00E9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return U'\uFFFD';
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    return code;
}

GlyphAtlas::GlyphAtlas(const std::string& fontFile) {
    const std::string path = fontFile.empty() ? kDefaultFont : fontFile;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (font.empty() || !stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) {
        Log::Error("Can't read the font " + path);
        // Leaves glyphs_ empty and texture_ zero, the state that Valid reports and Quad checks
        // for.
        return;
    }
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
    ascent_ = ascent * scale;
    descent_ = descent * scale;

    std::vector<unsigned char> pixels(static_cast<size_t>(kAtlasSize) * kAtlasSize);
    std::vector<stbtt_packedchar> packed(kCount);
    stbtt_pack_context pack;
    stbtt_PackBegin(&pack, pixels.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr);
    // Oversampling doubles a glyph's size in the atlas but not its offsets or advance, which is
    // why Quad takes uv from x0..y1 and position from the offsets.
    stbtt_PackSetOversampling(&pack, 2, 2);
    stbtt_PackFontRange(&pack, font.data(), 0, kBakeSize, kFirst, kCount, packed.data());
    stbtt_PackEnd(&pack);
    // Order matters: entry i describes character kFirst + i, and lookups index by that difference.
    for (const stbtt_packedchar& p : packed) {
        glyphs_.push_back({static_cast<float>(p.x0), static_cast<float>(p.y0), static_cast<float>(p.x1),
                           static_cast<float>(p.y1), p.xoff, p.yoff, p.xoff2, p.yoff2, p.xadvance});
    }

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

bool GlyphAtlas::Quad(char32_t code, float pixelSize, GlyphQuad& quad) const {
    if (glyphs_.empty() || code < static_cast<char32_t>(kFirst) ||
        code >= static_cast<char32_t>(kFirst + kCount)) {
        return false;
    }
    const Glyph& g = glyphs_[code - kFirst];
    if (g.x1 <= g.x0) return false;
    const float scale = pixelSize / kBakeSize;
    // Stored offsets run y down and the quad runs y up, so the bottom edge is -yoff2. At half the
    // bake size, yoff -36 and yoff2 2 give y = -1 and height 19.
    quad.position = {g.xoff * scale, -g.yoff2 * scale, (g.xoff2 - g.xoff) * scale,
                     (g.yoff2 - g.yoff) * scale};
    quad.uv = {g.x0 / kAtlasSize, g.y0 / kAtlasSize, (g.x1 - g.x0) / kAtlasSize, (g.y1 - g.y0) / kAtlasSize};
    return true;
}

std::vector<GlyphQuad> GlyphAtlas::Layout(std::string_view utf8, float pixelSize) const {
    std::vector<GlyphQuad> quads;
    float pen = 0;
    for (size_t at = 0; at < utf8.size();) {
        char32_t code = NextCodePoint(utf8, at);
        GlyphQuad quad;
        if (Quad(code, pixelSize, quad)) {
            quad.position.x += pen;
            quads.push_back(quad);
        }
        // Tested apart from Quad's result, so a character without a visible quad still moves the
        // pen.
        if (code >= static_cast<char32_t>(kFirst) && code < static_cast<char32_t>(kFirst + kCount)) {
            pen += glyphs_[code - kFirst].advance * pixelSize / kBakeSize;
        }
    }
    return quads;
}

// Uses the same range test and scaling as Layout, so the result is where Layout's pen would end,
// not the right edge of the last glyph's ink.
float GlyphAtlas::Advance(std::string_view utf8, float pixelSize) const {
    float pen = 0;
    for (size_t at = 0; at < utf8.size();) {
        char32_t code = NextCodePoint(utf8, at);
        if (code < static_cast<char32_t>(kFirst) || code >= static_cast<char32_t>(kFirst + kCount)) continue;
        pen += glyphs_[code - kFirst].advance * pixelSize / kBakeSize;
    }
    return pen;
}

}  // namespace engine
