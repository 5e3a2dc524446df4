#pragma once
#include "engine/core/FieldVisitor.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    void Fields(FieldVisitor& v) {
        Collider::Fields(v);
        v.Field("radius", radius_);
    }

    float Radius() const { return radius_; }
    void SetRadius(float radius);  // local units, > 0; scaled by the largest scale axis

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
