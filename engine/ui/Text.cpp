/*
 * Lays out a UI text on demand and keeps the last result. Layout rebuilds when the string, the box
 * or a setting differs from what the kept layout was built from, so the setters need not mark
 * anything as changed.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// A field added to TextSettings must be compared here too, or Layout goes on returning glyphs
// built with its old value.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.lineSpacing == b.lineSpacing &&
           a.alignment == b.alignment && a.wrap == b.wrap && a.richText == b.richText && a.color == b.color;
}
}  // namespace

Text::Text() : font_(Font::Default()) {}

TextSettings Text::Settings() const {
    return {font_, fontSize_, lineSpacing_, alignment_, wrap_, richText_, GetColor()};
}

const TextLayout& Text::Layout() const {
    const TextSettings settings = Settings();
    const Rect box = Rectangle().GetRect();
    if (!layoutValid_ || layoutText_ != text_ || !(layoutBox_ == box) ||
        !SameSettings(layoutSettings_, settings)) {
        layout_ = TextLayout::Build(text_, settings, box);
        layoutText_ = text_;
        layoutBox_ = box;
        layoutSettings_ = settings;
        layoutValid_ = true;
    }
    return layout_;
}

// Builds a separate layout, so measuring leaves the kept one untouched.
float Text::PreferredWidth() const {
    TextSettings settings = Settings();
    settings.wrap = false;
    return TextLayout::Build(text_, settings, Rectangle().GetRect()).Size().x;
}

float Text::PreferredHeight() const {
    return TextLayout::Build(text_, Settings(), Rectangle().GetRect()).Size().y;
}

}  // namespace engine
