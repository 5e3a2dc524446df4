/*
 * Reads TrueType files and gives their metrics in pixels for a requested size. Load shares one
 * Font per path while it is in use; the metric methods take values in font units from the parsed
 * data and multiply them by Scale.
 */
#include "engine/ui/Font.h"

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

// Private to this file, so the window's own copy of the library does not clash with it.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {

struct Font::Data {
    // info points into these bytes, so they must stay unchanged for as long as it is used.
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;  // font units
};

Font::Font(std::string name, std::unique_ptr<Data> data) : name_(std::move(name)), data_(std::move(data)) {}
// Defined where Data is complete, as unique_ptr needs that to delete it.
Font::~Font() = default;

std::shared_ptr<const Font> Font::Load(const std::filesystem::path& path) {
    static std::mutex mutex;
    // Weak pointers let a font go with its last user; a later Load reads the file again.
    static std::map<std::filesystem::path, std::weak_ptr<const Font>> loaded;
    std::lock_guard lock(mutex);
    if (auto font = loaded[path].lock()) return font;

    auto data = std::make_unique<Data>();
    std::ifstream file(path, std::ios::binary);
    data->bytes.assign(std::istreambuf_iterator<char>(file), {});
    // A missing file leaves bytes empty and takes the same error path as an unreadable font.
    const int offset = data->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(data->bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&data->info, data->bytes.data(), offset)) {
        Log::Error(Format("Cannot read the font {0}", path.string()));
        return nullptr;
    }
    stbtt_GetFontVMetrics(&data->info, &data->ascent, &data->descent, &data->lineGap);
    std::shared_ptr<const Font> font(new Font(path.stem().string(), std::move(data)));
    loaded[path] = font;
    return font;
}

std::shared_ptr<const Font> Font::Default() {
    return Load(PARKOUR_DEFAULT_FONT);
}

float Font::Scale(float size) const {
    return stbtt_ScaleForPixelHeight(&data_->info, size);
}

float Font::Advance(char32_t codepoint, float size) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&data_->info, static_cast<int>(codepoint), &advance, &bearing);
    return advance * Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    return stbtt_GetCodepointKernAdvance(&data_->info, static_cast<int>(left), static_cast<int>(right)) *
           Scale(size);
}

float Font::Ascent(float size) const {
    return data_->ascent * Scale(size);
}
float Font::Descent(float size) const {
    return data_->descent * Scale(size);
}
// With ascent 1500, descent -500 and gap 200, size 20 gives a scale of 0.01 and a line height of
// 22: descent is negative, and size covers ascent to descent without the gap.
float Font::LineHeight(float size) const {
    return (data_->ascent - data_->descent + data_->lineGap) * Scale(size);
}

}  // namespace engine
