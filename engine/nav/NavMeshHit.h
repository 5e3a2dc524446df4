#pragma once
#include "engine/core/Vector.h"

namespace engine {

// Result of a navigation sample or mesh ray. A miss leaves hit false and position at
// infinity, never a made-up point.
struct NavMeshHit {
    bool hit = false;
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 0, 0};  // edge normal, for mesh rays
    float distance = 0;       // metres from the query point
    int mask = 0;             // area bit of the polygon found
};

// Area masks: bit n is area n (0-15).
namespace NavAreas {
inline constexpr int kAll = -1;
inline constexpr int kWalkable = 0;
inline constexpr int kNotWalkable = 1;  // kept out of the mesh
inline constexpr int kJump = 2;
inline constexpr int kCount = 16;
}  // namespace NavAreas

}  // namespace engine
