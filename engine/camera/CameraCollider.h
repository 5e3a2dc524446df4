#pragma once
// Keeps its virtual camera out of scenery: a sphere of the camera's radius is swept from the
// point the camera hangs from towards the camera, and the camera stops where it first touches.
// The sweep is asked of an obstacle cast; without one nothing blocks.
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace engine {

class CameraCollider : public Behaviour {
public:
    // How far a sphere of radius travels from origin along the unit direction, up to maxDistance,
    // before it touches something on layerMask; empty when nothing is in the way.
    using ObstacleCast = std::function<std::optional<float>(Vector3 origin, Vector3 direction, float radius,
                                                            float maxDistance, int layerMask)>;

    void SetObstacleCast(ObstacleCast cast) { cast_ = std::move(cast); }
    int CollideAgainst() const { return collideAgainst_; }  // layer mask
    void SetCollideAgainst(int mask) { collideAgainst_ = mask; }
    float CameraRadius() const { return cameraRadius_; }  // world units
    void SetCameraRadius(float radius) { cameraRadius_ = radius; }
    // The camera never comes closer to the hanging point than this.
    float MinimumDistance() const { return minimumDistance_; }
    void SetMinimumDistance(float distance) { minimumDistance_ = distance; }

    // The camera position with obstacles between pivot and camera taken into account.
    Vector3 Resolve(Vector3 pivot, Vector3 camera) const;

private:
    ObstacleCast cast_;
    int collideAgainst_ = 1;  // the default layer
    float cameraRadius_ = 0.2f;
    float minimumDistance_ = 0.2f;
};

}  // namespace engine
