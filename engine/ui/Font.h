#pragma once
// A TrueType font's measurements, for laying out UI text the same with or without a window.
// Sizes are pixel heights: ascent minus descent of the font at that size.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Font {
public:
    // The font in that file, read once and shared; null, with an error logged, when the file
    // cannot be read or is not a font.
    static std::shared_ptr<const Font> Load(const std::filesystem::path& path);
    // DejaVu Sans, the game's UI font.
    static std::shared_ptr<const Font> Default();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name_; }
    // Horizontal pen movement for a character, and the kerning adjustment between two.
    float Advance(char32_t codepoint, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    float Ascent(float size) const;   // above the baseline
    float Descent(float size) const;  // below the baseline, negative
    // Baseline to baseline of consecutive lines.
    float LineHeight(float size) const;

private:
    struct Data;
    Font(std::string name, std::unique_ptr<Data> data);
    float Scale(float size) const;

    std::string name_;
    std::unique_ptr<Data> data_;
};

}  // namespace engine
