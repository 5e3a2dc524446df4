/*
 * Eases a tracked point towards the target and hangs the camera from it; only position is damped,
 * rotation follows at once.
 */
#include "engine/camera/ThirdPersonFollow.h"

#include <cmath>

namespace engine {

Vector3 ThirdPersonFollow::Apply(const Transform& target, CameraState& state, float deltaTime) {
    Vector3 goal = target.Position();
    if (!tracking_ || damping_ <= 0) {
        tracked_ = goal;
        tracking_ = true;
    } else {
        // Closes 99% of the gap in `damping_` seconds, whatever the frame rate.
        float closed = 1 - std::exp(-4.6f * deltaTime / damping_);
        // With damping 0.1 and a step of 0.02 s, closed is 1 - e^-0.92, about 0.6.
        tracked_ = Vec3::LerpUnclamped(tracked_, goal, closed);
    }
    Quaternion rotation = target.Rotation();
    Vector3 shoulder = tracked_ + rotation * shoulderOffset_;
    state.position = shoulder - rotation * Vec3::forward * cameraDistance_;
    state.rotation = rotation;
    return shoulder;
}

}  // namespace engine
