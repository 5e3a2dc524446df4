/*
 * Projects a screen point onto a rectangle's plane by intersecting a ray with it, then moves the
 * hit into local space, where the containment test reuses it.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::RectTransformUtility {

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
    const Matrix4x4 toWorld = rect.transform().LocalToWorldMatrix();
    const Vector3 origin(toWorld[3]);
    // The normal keeps the length given by the axes' scale; that length cancels out in the
    // distance quotient below.
    const Vector3 normal = glm::cross(Vector3(toWorld[0]), Vector3(toWorld[1]));
    const Ray ray = camera ? camera->ScreenPointToRay({screenPoint, 0}) : Ray({screenPoint, 0}, {0, 0, 1});
    const float facing = glm::dot(normal, ray.direction);
    if (std::abs(facing) < 1e-9f) return false;
    const float distance = glm::dot(normal, origin - ray.origin) / facing;
    // Without a camera the ray starts at z 0, so a rectangle at negative z is still a hit.
    if (camera && distance < 0) return false;
    const Vector3 local = glm::inverse(toWorld) * Vector4(ray.GetPoint(distance), 1);
    localPoint = {local.x, local.y};
    // A transform flattened on z passes the facing test but has no finite inverse.
    return std::isfinite(localPoint.x) && std::isfinite(localPoint.y);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.GetRect().Contains(local);
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPosition) {
    if (!camera) return {worldPosition.x, worldPosition.y};
    const Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    return {screen.x, screen.y};
}

}  // namespace engine::RectTransformUtility
