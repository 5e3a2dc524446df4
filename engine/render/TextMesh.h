/*
 * Keeps a text and its look as plain values: colour, two sizes and an anchor. The setters store
 * what they are given without checking or laying anything out, and Fields names the same five
 * members to a visitor after the base renderer's own.
 */
#pragma once
// Text drawn in the world, in the object's XY plane facing -Z.
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// Values run row by row from the top, three to a row: LowerCenter is 7, so 7 / 3 gives row 2 and 7
// % 3 gives column 1.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class TextMesh : public Renderer {
public:
    const std::string& Text() const { return text_; }  // UTF-8
    void SetText(std::string text) { text_ = std::move(text); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    int FontSize() const { return fontSize_; }  // points; 0 takes the font's own
    void SetFontSize(int size) { fontSize_ = size; }
    float CharacterSize() const { return characterSize_; }  // world units per font unit
    void SetCharacterSize(float size) { characterSize_ = size; }
    TextAnchor Anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }

    void Fields(FieldVisitor& v) {
        Renderer::Fields(v);
        v.Field("text", text_);
        v.Field("color", color_);
        v.Field("fontSize", fontSize_);
        v.Field("characterSize", characterSize_);
        v.Field("anchor", anchor_);
    }

private:
    std::string text_;
    Color color_ = Color::White();
    int fontSize_ = 0;
    float characterSize_ = 1;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
};

}  // namespace engine
