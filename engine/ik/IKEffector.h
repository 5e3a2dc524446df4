#pragma once
// Where a limb's end should be and how much: weight 0 leaves the animated pose, 1 reaches the
// target exactly (position and rotation weigh separately, each in [0, 1]).
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

struct IKEffector {
    Vector3 position{0, 0, 0};  // world space
    Quaternion rotation{1, 0, 0, 0};
    float positionWeight = 0;
    float rotationWeight = 0;
};

}  // namespace engine
