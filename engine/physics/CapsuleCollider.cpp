/*
 * Builds an upright Bullet capsule from a radius and a full height, scaled.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) const {
    float radius = radius_ * std::max(scale.x, scale.z);
    // Bullet takes the cylinder part alone: height 2 with radius 0.5 gives 1.
    return std::make_unique<btCapsuleShape>(radius, std::max(0.f, height_ * scale.y - 2 * radius));
}

}  // namespace engine
