#pragma once
// What the character motor reads from a ground that pushes whoever stands on it. The force
// ground component implements it; the motor finds it on the collider it stands on.
#include "engine/core/Vector.h"

class IEnvForceGround {
public:
    // The push of the ground, units per second, read fresh each time.
    virtual engine::Vector3 Force() const = 0;

protected:
    ~IEnvForceGround() = default;
};
