/*
 * Turns the crosshair's screen position into a world ray, finds where that line of sight meets a
 * sphere, and separately casts from the camera to a target. GetRayPoint takes just the direction
 * from GetRay and measures from the camera's own position. Both point and _mainCamera must be set
 * before GetRay is called.
 */
#include "game/player/Camera/CameraRayNew.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/RectTransformUtility.h"

engine::Ray CameraRayNew::GetRay() const {
    // The crosshair sits on an overlay canvas: its world position is its screen position.
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(nullptr, point->transform().Position());
    return _mainCamera->ScreenPointToRay({screen.x, screen.y, 0});
}

engine::Vector3 CameraRayNew::GetRayPoint(engine::Vector3 center, float distance) const {
    const engine::Vector3 origin = _mainCamera->transform().Position();
    const engine::Vector3 direction = engine::Vec3::Normalized(GetRay().direction);
    const engine::Vector3 toOrigin = origin - center;
    // Solves for the t at which origin + t * direction lies at distance from center. The direction
    // has unit length, so the quadratic's leading factor is 1 and is left out.
    const float b = 2 * glm::dot(toOrigin, direction);
    const float c = glm::dot(toOrigin, toOrigin) - distance * distance;
    const float disc = b * b - 4 * c;
    if (disc < 0) return origin;
    // The larger root is the far crossing. Looking at a center 10 units ahead with distance 4, b
    // is -20, c is 84 and disc is 64, so the crossings are at 6 and 14 and 14 is taken.
    float t = (-b + std::sqrt(disc)) / 2;
    if (t < 0) t = (-b - std::sqrt(disc)) / 2;
    // Both crossings behind the camera: a point there would aim backwards.
    if (t < 0) return origin;
    return origin + t * direction;
}

bool CameraRayNew::CheckObstacle(engine::Vector3 target, engine::RaycastHit& hit,
                                 engine::LayerMask obstacleLayer) const {
    const engine::Vector3 origin = _mainCamera->transform().Position();
    const engine::Vector3 toTarget = target - origin;
    // The cast is as long as the way to the target, so whatever stands beyond it is not reported.
    return engine::Engine::System<engine::PhysicsWorld>().Raycast(
        origin, engine::Vec3::Normalized(toTarget), hit, engine::Vec3::Magnitude(toTarget), {obstacleLayer});
}

// a must not be 0, as both roots are divided by 2a. For 1, -20, 84 it gives x1 = 14 and x2 = 6;
// with a negative a, x1 is the smaller root.
bool CameraRayNew::SolveQuadratic(float a, float b, float c, float& x1, float& x2) {
    const float disc = b * b - 4 * a * c;
    if (disc < 0) {
        x1 = x2 = 0;
        return false;
    }
    x1 = (-b + std::sqrt(disc)) / (2 * a);
    x2 = (-b - std::sqrt(disc)) / (2 * a);
    return true;
}
