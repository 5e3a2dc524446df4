#pragma once
// A sprite (or a plain colour without one) drawn in a rectangle: whole, nine-sliced, tiled,
// or filled part way (a bar or a clock hand sweep).
#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: the corner or edge the
    // sweep starts from, counted clockwise from the bottom (left) one.
    using FillOrigin = int;

    Image() = default;
    Image(const Image&) = default;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Type ImageType() const { return type_; }
    void SetImageType(Type type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    // The filled part, in [0, 1]; values outside are clamped and NaN reads as 0.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    // Sizes the rectangle to the sprite's pixels (nothing without a sprite).
    void SetNativeSize();
    // The part of the rectangle (its own space) the backend draws the sprite in: the
    // aspect-fitted box when preserving aspect, the filled part of a bar fill. Radial fills
    // draw the whole box swept by FillAmount of their arc.
    Rect DrawnRect() const;

    void Fields(FieldVisitor& v) {
        Graphic::Fields(v);
        v.Field("sprite", sprite_);
        v.Field("type", type_);
        v.Field("fillMethod", fillMethod_);
        v.Field("fillOrigin", fillOrigin_);
        v.Field("fillAmount", fillAmount_);
        v.Field("fillClockwise", fillClockwise_);
        v.Field("preserveAspect", preserveAspect_);
    }

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    FillOrigin fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
