/*
 * Declares a box-shaped collider whose single size field is visited after the base's fields and
 * becomes a Bullet shape when the world asks.
 */
#pragma once
#include "engine/core/FieldVisitor.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    void Fields(FieldVisitor& v) {
        Collider::Fields(v);
        v.Field("size", size_);
    }

    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);  // full edge lengths, local units, each > 0

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

private:
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
