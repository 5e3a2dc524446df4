#pragma once
// Bends a chain of three bones (upper, lower, end: shoulder, elbow, hand or hip, knee, foot) so
// that the end reaches a target, keeping the bone lengths and the plane the chain already bends
// in. A target out of reach straightens the chain towards it.
#include "engine/core/Transform.h"

namespace engine {

// bendDirection: which way the middle joint goes when the chain is straight (world space).
void SolveTwoBoneIK(Transform& upper, Transform& lower, Transform& end, Vector3 target,
                    Vector3 bendDirection);

}  // namespace engine
