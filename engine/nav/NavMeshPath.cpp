/*
 * Measures a path by summing its corner-to-corner distances.
 */
#include "engine/nav/NavMeshPath.h"

namespace engine {

float NavMeshPath::Length() const {
    float length = 0;
    // Starting at 1 makes an empty or one-corner path measure 0.
    for (size_t i = 1; i < corners.size(); ++i)
        length += Vec3::Distance(corners[i - 1], corners[i]);
    return length;
}

}  // namespace engine
