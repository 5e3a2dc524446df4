#pragma once
// Conversions between screen pixels and UI rectangles of screen-space canvases (whose
// world space is screen pixels).
#include "engine/core/Vector.h"

namespace engine {

class RectTransform;

namespace RectTransformUtility {

// The screen point in the rectangle's own space (pivot at the origin). False when the
// rectangle is turned edge-on to the screen.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
// A world position as a screen point (drops z).
Vector2 WorldToScreenPoint(Vector3 worldPosition);

}  // namespace RectTransformUtility
}  // namespace engine
