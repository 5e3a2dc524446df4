#pragma once
#include "engine/core/FieldVisitor.h"
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along the object's Y axis.
class CapsuleCollider : public Collider {
public:
    void Fields(FieldVisitor& v) {
        Collider::Fields(v);
        v.Field("radius", radius_);
        v.Field("height", height_);
    }

    float Radius() const { return radius_; }
    void SetRadius(float radius);  // local units, > 0
    float Height() const { return height_; }
    void SetHeight(float height);  // tip to tip, local units; below 2 * radius it is a sphere

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
};

}  // namespace engine
