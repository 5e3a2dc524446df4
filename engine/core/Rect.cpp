/*
 * Tests and grows boxes by way of their two corners, with points and boxes that merely touch a
 * face counting as inside or intersecting.
 */
#include "engine/core/Rect.h"

#include <glm/common.hpp>

namespace engine {

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 lo = Min(), hi = Max(), olo = o.Min(), ohi = o.Max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

// A default box is a point at the origin, so growing it keeps the origin inside; start from the
// first point instead.
void Bounds::Encapsulate(Vector3 p) {
    *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p));
}

Vector3 Bounds::ClosestPoint(Vector3 p) const {
    return glm::clamp(p, Min(), Max());
}

}  // namespace engine
