#pragma once
// A text drawn in its rectangle: font, size, colour, alignment, wrapping and markup (see
// RichText.h). The layout is computed here, so sizes are the same with or without a window.
#include <memory>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

class Text final : public Graphic {
public:
    Text();
    Text(const Text&) = default;

    const std::string& GetText() const { return text_; }  // UTF-8
    void SetText(std::string text) { text_ = std::move(text); }
    const std::shared_ptr<const Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<const Font> font) { font_ = std::move(font); }
    float FontSize() const { return fontSize_; }  // pixels at scale 1
    void SetFontSize(float size) { fontSize_ = size; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    // Wrap breaks lines at the rectangle's width; otherwise lines run past it.
    bool Wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool on) { richText_ = on; }

    // The glyphs in the rectangle's space, each with its colour (markup over the text's
    // colour; canvas-group alpha and tint are applied by the backend from DrawnColor).
    const TextLayout& Layout() const;
    // The width of the longest line unwrapped, and the height wrapped at the current width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    void Fields(FieldVisitor& v) {
        Graphic::Fields(v);
        v.Field("text", text_);
        v.Field("fontSize", fontSize_);
        v.Field("lineSpacing", lineSpacing_);
        v.Field("alignment", alignment_);
        v.Field("wrap", wrap_);
        v.Field("richText", richText_);
    }

private:
    TextSettings Settings() const;

    std::string text_;
    std::shared_ptr<const Font> font_;
    float fontSize_ = 14;
    float lineSpacing_ = 1;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool richText_ = true;

    // The last layout and what it was built from.
    mutable TextLayout layout_;
    mutable std::string layoutText_;
    mutable Rect layoutBox_{};
    mutable TextSettings layoutSettings_;
    mutable bool layoutValid_ = false;
};

}  // namespace engine
