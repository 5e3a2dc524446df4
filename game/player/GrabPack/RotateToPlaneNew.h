#pragma once
// One joint of the robot arm: turns towards a point about a single local axis.
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"
#include "engine/tween/TransformTweens.h"

class RotateToPlaneNew : public engine::Behaviour {
public:
    // Looks at point, then keeps only the local Euler angle about kept.
    void LookAt(engine::Vector3 point, engine::Axis kept);
};
