/*
 * Sweeps a sphere from the pivot towards the wanted position and pulls the camera in to the first
 * hit.
 */
#include "engine/camera/CameraCollider.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 CameraCollider::Resolve(Vector3 pivot, Vector3 camera) const {
    Vector3 toCamera = camera - pivot;
    float distance = Vec3::Magnitude(toCamera);
    // With a minimum of zero or more, this also keeps a zero length out of the division below.
    if (distance <= minimumDistance_) return camera;
    Vector3 direction = toCamera / distance;
    RaycastHit hit;
    QueryFilter filter{collideAgainst_, QueryTriggerInteraction::Ignore};
    if (!Engine::System<PhysicsWorld>().SphereCast(pivot, cameraRadius_, direction, hit, distance, filter))
        return camera;
    return pivot + direction * std::max(hit.distance, minimumDistance_);
}

}  // namespace engine
