#pragma once
// A half-line from an origin along a unit direction, shared by cameras and physics casts.
#include "engine/core/Vector.h"

namespace engine {

struct Ray {
    Ray() = default;
    // direction is normalized; a zero direction stays zero.
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(Vec3::Normalized(direction)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
};

}  // namespace engine
