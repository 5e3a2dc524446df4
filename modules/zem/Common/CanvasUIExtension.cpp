/*
 * Helpers that change one aspect of a graphic or rectangle and keep the rest: alpha without the
 * other channels, the pivot without the placement. The last one projects a world point through the
 * camera's viewport into canvas units.
 */
#include "modules/zem/Common/CanvasUIExtension.h"

namespace ZemExtension::CanvasUIExtension {

void SetSprite(engine::Image& image, std::shared_ptr<engine::Sprite> sprite) {
    image.SetSprite(std::move(sprite));
    image.SetNativeSize();
}

void SetAlpha(engine::Graphic& image, float alpha) {
    image.SetColor(image.GetColor().WithAlpha(alpha));
}

void SetAlpha(engine::SpriteRenderer& spriteRenderer, float alpha) {
    spriteRenderer.SetColor(spriteRenderer.GetColor().WithAlpha(alpha));
}

void SetPivot(engine::RectTransform* rectTransform, engine::Vector2 pivot) {
    if (!rectTransform) return;
    // The anchored position places the pivot, so moving it back keeps the rectangle put.
    const engine::Vector2 delta = (rectTransform->Pivot() - pivot) * rectTransform->Size();
    // delta must be taken before this line; afterwards the old pivot is gone and the difference
    // would be zero.
    rectTransform->SetPivot(pivot);
    // Going from pivot (0, 0) to (0.5, 0.5) on a 100x40 rectangle makes delta (-50, -20), so the
    // position moves by (50, 20).
    rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() - delta);
}

engine::Vector2 ConvertToCanvasAnchorPos(engine::Vector3 worldPosition, const engine::Camera& camera,
                                         const engine::RectTransform& canvasRect) {
    const engine::Vector3 v = camera.WorldToViewportPoint(worldPosition);
    const engine::Vector2 size = canvasRect.Size();
    // Subtracting half the size puts zero at the centre: on a canvas 800 wide, v.x = 0.75 gives
    // 600 - 400 = 200. The depth v.z is not used.
    return {v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f};
}

}  // namespace ZemExtension::CanvasUIExtension
