#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::RectTransformUtility {

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint) {
    // Cast along the screen's z axis onto the rectangle's plane.
    const Matrix4x4 toWorld = rect.transform().LocalToWorldMatrix();
    const Vector3 origin(toWorld[3]);
    const Vector3 axisX(toWorld[0]);
    const Vector3 axisY(toWorld[1]);
    const Vector3 normal = glm::cross(axisX, axisY);
    if (std::abs(normal.z) < 1e-6f)
        return false;
    const float z =
        origin.z - (normal.x * (screenPoint.x - origin.x) + normal.y * (screenPoint.y - origin.y)) / normal.z;
    const Vector3 onPlane(screenPoint, z);
    const Vector3 local = glm::inverse(toWorld) * Vector4(onPlane, 1);
    localPoint = {local.x, local.y};
    return std::isfinite(localPoint.x) && std::isfinite(localPoint.y);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.GetRect().Contains(local);
}

Vector2 WorldToScreenPoint(Vector3 worldPosition) {
    return {worldPosition.x, worldPosition.y};
}

}  // namespace engine::RectTransformUtility
