#pragma once
// What a virtual camera asks of the real one: a pose and a field of view.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

struct CameraState {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 60;  // vertical, degrees

    // t in [0, 1]; positions and fields of view linear, rotations spherical.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace engine
