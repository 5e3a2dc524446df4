#pragma once
// Keeps its virtual camera out of scenery: a sphere of the camera's radius is swept from the
// point the camera hangs from towards the camera, and the camera stops where it first touches
// a collider on the chosen layers. Trigger volumes never block it.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Layers.h"
#include "engine/core/Vector.h"

namespace engine {

class CameraCollider : public Behaviour {
public:
    LayerMask CollideAgainst() const { return collideAgainst_; }
    void SetCollideAgainst(LayerMask mask) { collideAgainst_ = mask; }
    float CameraRadius() const { return cameraRadius_; }  // world units, > 0
    void SetCameraRadius(float radius) { cameraRadius_ = radius; }
    // The camera never comes closer to the hanging point than this, world units.
    float MinimumDistance() const { return minimumDistance_; }
    void SetMinimumDistance(float distance) { minimumDistance_ = distance; }

    void Fields(FieldVisitor& v) {
        int layers = static_cast<int>(collideAgainst_.value);  // saved as its bits
        v.Field("collideAgainst", layers);
        collideAgainst_.value = static_cast<uint32_t>(layers);
        v.Field("cameraRadius", cameraRadius_);
        v.Field("minimumDistance", minimumDistance_);
    }

    // The camera position with obstacles between pivot and camera taken into account.
    Vector3 Resolve(Vector3 pivot, Vector3 camera) const;

private:
    LayerMask collideAgainst_ = LayerMask::Of(0);
    float cameraRadius_ = 0.2f;
    float minimumDistance_ = 0.2f;
};

}  // namespace engine
