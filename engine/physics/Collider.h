#pragma once
// The base of the collider components. A collider takes part in physics while it is
// enabled on an active object. It moves with the nearest Rigidbody on itself or a parent
// (the body's shape is the compound of those colliders); otherwise it is static and follows
// writes to its transform.
//
// Contact rule: callbacks go to the behaviours of each collider's object and, when the
// body sits on another object, to the body's object. A collider that leaves the world while
// touching (disabled, object deactivated, destroyed) ends its pairs at once: the side that
// stays gets the exit then, the leaving side gets none. Re-enabled while still overlapping,
// it enters again on the next step. Teleports count as movement: enter or exit on the next
// step. Nothing is called on a destroyed object.
//
// Only pairs where something moves (a body, a controller, or a collider below a controller)
// touch: two static colliders never do. Collision callbacks need a dynamic body on one side;
// a trigger on either side makes the pair a trigger pair.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/physics/ContactReceivers.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;

class Collider : public Behaviour, private TransformWatcher {
public:
    void Fields(FieldVisitor& v) {
        v.Field("center", center_);
        v.Field("isTrigger", isTrigger_);
    }

    ~Collider() override;

    // Offset of the shape from the object's origin, local units.
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // The body this collider moves with, or null while it is static or out of the world.
    Rigidbody* AttachedRigidbody() const { return body_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    Collider(const Collider& other);

    // The shape for this world scale, centred on its origin (the world adds the centre).
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const = 0;
    // Size fields changed: the shape is rebuilt before the next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend struct PairFilter;
    // A collider with its own Bullet object is synced at the next step only once it moved.
    void TransformChanged() override;

    Vector3 center_{0, 0, 0};
    bool isTrigger_ = false;

    // Kept by the physics world while the collider is in it.
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // only while static
    Rigidbody* body_ = nullptr;
    const Component* carrier_ = nullptr;  // the body or controller it moves with
    Vector3 builtScale_{0, 0, 0};
    ContactReceivers receivers_;  // of its object
    bool inWorld_ = false;
    bool shapeDirty_ = true;
    bool syncPending_ = false;  // in the world's list of colliders to sync
};

}  // namespace engine
