#pragma once
// Draws every root canvas over the scene, lowest sorting order first, walking each tree in
// hierarchy order (later siblings on top). Masks clip their children with the scissor.
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/window/FlatBatch.h"
#include "engine/window/GlProgram.h"

namespace engine {

class GameObject;
class GlResources;
class GlyphAtlas;
class Image;
struct Sprite;
class Text;

class GlUiRenderer {
public:
    GlUiRenderer(GlResources& resources, GlyphAtlas& glyphs);
    void Draw(int screenWidth, int screenHeight);

private:
    void DrawTree(const GameObject& object, std::optional<Rect> clip, bool screenSpace);
    void DrawImage(const Image& image);
    void DrawText(const Text& text);
    void DrawSliced(const Image& image, const Sprite& sprite, const Rect& box, const Rect& uv,
                    unsigned texture, Color color);
    void ApplyClip(const std::optional<Rect>& clip);

    GlResources& resources_;
    GlyphAtlas& glyphs_;
    GlProgram flat_;
    FlatBatch batch_;
};

}  // namespace engine
