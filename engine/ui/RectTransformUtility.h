#pragma once
// Conversions between screen pixels and UI rectangles. Without a camera the screen is the
// world's x-y plane (overlay canvases); with one, screen points become rays from it.
#include "engine/core/Vector.h"

namespace engine {

class Camera;
class RectTransform;

namespace RectTransformUtility {

// The screen point on the rectangle's plane, in the rectangle's own space (pivot at the
// origin). False when the plane is edge-on or behind the camera.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                  const Camera* camera = nullptr);
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPosition);

}  // namespace RectTransformUtility
}  // namespace engine
