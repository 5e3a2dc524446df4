#pragma once
// Places its virtual camera behind the follow target: from the target (damped), out along the
// shoulder offset in the target's frame, then back along the target's forward by the camera
// distance, looking the way the target faces.
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace engine {

class ThirdPersonFollow : public Component {
public:
    float CameraDistance() const { return cameraDistance_; }  // world units, >= 0
    void SetCameraDistance(float distance) { cameraDistance_ = distance < 0 ? 0 : distance; }
    Vector3 ShoulderOffset() const { return shoulderOffset_; }  // target space
    void SetShoulderOffset(Vector3 offset) { shoulderOffset_ = offset; }
    // Seconds for the tracked point to close most of a gap to the target; 0 tracks exactly.
    float Damping() const { return damping_; }
    void SetDamping(float seconds) { damping_ = seconds; }

    void Fields(FieldVisitor& v) {
        v.Field("cameraDistance", cameraDistance_);
        v.Field("shoulderOffset", shoulderOffset_);
        v.Field("damping", damping_);
    }

    // The next update tracks the target exactly.
    void ResetDamping() { tracking_ = false; }
    // Writes position and rotation; returns the shoulder point the camera hangs from.
    Vector3 Apply(const Transform& target, CameraState& state, float deltaTime);

private:
    float cameraDistance_ = 2;
    Vector3 shoulderOffset_{0.5f, -0.4f, 0};
    float damping_ = 0.1f;
    bool tracking_ = false;
    Vector3 tracked_{0, 0, 0};
};

}  // namespace engine
