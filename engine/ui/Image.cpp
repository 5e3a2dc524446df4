/*
 * Computes where a sprite is drawn inside its rectangle, fitting the aspect first and cutting the
 * bar fill from the fitted box.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // NaN is caught first because std::clamp would pass it through.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rect = Rectangle();
    // With the anchors together the size delta is the whole size, whatever the parent's.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(sprite_->rect.Size());
}

Rect Image::DrawnRect() const {
    Rect box = Rectangle().GetRect();
    if (preserveAspect_ && sprite_ && sprite_->rect.width > 0 && sprite_->rect.height > 0 && box.height > 0 &&
        (type_ == Type::Simple || type_ == Type::Filled)) {
        const float spriteAspect = sprite_->rect.width / sprite_->rect.height;
        const Vector2 pivot = Rectangle().Pivot();
        // The box is too wide, so the spare width is split by the pivot: a square sprite in 200 x
        // 100 with pivot 0.5 becomes 100 wide, moved right by 50.
        if (box.width / box.height > spriteAspect) {
            const float width = box.height * spriteAspect;
            box.x += (box.width - width) * pivot.x;
            box.width = width;
        } else {
            const float height = box.width / spriteAspect;
            box.y += (box.height - height) * pivot.y;
            box.height = height;
        }
    }
    if (type_ != Type::Filled) return box;
    if (fillMethod_ == FillMethod::Horizontal) {
        const float width = box.width * fillAmount_;
        // Filling from the far end moves the start: width 200 at 0.25 starts 150 along.
        if (fillOrigin_ == 1) box.x += box.width - width;
        box.width = width;
    } else if (fillMethod_ == FillMethod::Vertical) {
        const float height = box.height * fillAmount_;
        if (fillOrigin_ == 1) box.y += box.height - height;
        box.height = height;
    }
    return box;
}

}  // namespace engine
