#pragma once
// UI pictures, alpha, pivots and world-to-canvas placement.
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ZemExtension::CanvasUIExtension {

// Sets the picture and resizes the image to its native size.
void SetSprite(engine::Image& image, std::shared_ptr<engine::Sprite> sprite);
void SetAlpha(engine::Graphic& image, float alpha);
void SetAlpha(engine::SpriteRenderer& spriteRenderer, float alpha);
// Changes the pivot without moving the rectangle on screen; nothing for null.
void SetPivot(engine::RectTransform* rectTransform, engine::Vector2 pivot);
// An anchored position relative to the canvas centre for a world point seen by camera.
engine::Vector2 ConvertToCanvasAnchorPos(engine::Vector3 worldPosition, const engine::Camera& camera,
                                         const engine::RectTransform& canvasRect);

}  // namespace ZemExtension::CanvasUIExtension
