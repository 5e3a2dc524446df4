#pragma once
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// Corners from start to end; a partial path ends at the reachable point nearest the target.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners;
    float Length() const;  // metres along the corners
};

}  // namespace engine
