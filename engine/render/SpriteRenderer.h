/*
 * Adds to the base renderer what drawing a sprite needs: a shared sprite, a tint and two mirror
 * flags. The setters only store their value, and Fields names the same four members to a visitor.
 */
#pragma once
// A sprite drawn as a flat quad in the object's XY plane, tinted by a colour.
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool value) { flipX_ = value; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool value) { flipY_ = value; }

    // Base fields come first. A new member must be listed here too, or visitors do not see it.
    void Fields(FieldVisitor& v) {
        Renderer::Fields(v);
        v.Field("sprite", sprite_);
        v.Field("color", color_);
        v.Field("flipX", flipX_);
        v.Field("flipY", flipY_);
    }

private:
    // Null until a sprite is set.
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
