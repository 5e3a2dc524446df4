/*
 * Blends two camera states field by field, turning the rotation along an arc instead of mixing its
 * components.
 */
#include "engine/camera/CameraState.h"

#include "engine/core/Mathf.h"

namespace engine {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    return {Vec3::Lerp(a.position, b.position, t), Quat::Slerp(a.rotation, b.rotation, t),
            Mathf::Lerp(a.fieldOfView, b.fieldOfView, t)};
}

}  // namespace engine
