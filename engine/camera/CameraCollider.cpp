#include "engine/camera/CameraCollider.h"

#include <algorithm>

namespace engine {

Vector3 CameraCollider::Resolve(Vector3 pivot, Vector3 camera) const {
    Vector3 toCamera = camera - pivot;
    float distance = Vec3::Magnitude(toCamera);
    if (!cast_ || distance <= minimumDistance_)
        return camera;
    Vector3 direction = toCamera / distance;
    std::optional<float> blocked = cast_(pivot, direction, cameraRadius_, distance, collideAgainst_);
    if (!blocked)
        return camera;
    return pivot + direction * std::max(*blocked, minimumDistance_);
}

}  // namespace engine
