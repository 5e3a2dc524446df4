#pragma once
// A moving body: the colliders on its object and below it (down to the next body) form its
// shape. Dynamic bodies own their pose: each step writes it to the transform. Kinematic
// bodies follow their transform and push dynamic ones. A direct write to a dynamic body's
// transform teleports it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/physics/ContactReceivers.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes held still, combinable with |.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

class Rigidbody : public Behaviour {
public:
    void Fields(FieldVisitor& v) {
        v.Field("mass", mass_);
        v.Field("isKinematic", isKinematic_);
        v.Field("useGravity", useGravity_);
        v.Field("drag", drag_);
        v.Field("angularDrag", angularDrag_);
        v.Field("constraints", constraints_);
    }

    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float kilograms);  // > 0
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    float Drag() const { return drag_; }
    void SetDrag(float drag);  // linear damping, 0 (none) and up
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 Velocity() const;  // metres per second
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;  // radians per second
    void SetAngularVelocity(Vector3 velocity);
    // Force in newtons (or as the mode says); ignored while kinematic.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // In the physics world (enabled on an active object).
    bool InWorld() const { return body_ != nullptr; }
    // The colliders forming the body's shape, by part.
    const std::vector<Collider*>& AttachedColliders() const { return colliders_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void SettingsChanged();

    float mass_ = 1;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_{0, 0, 0};  // kept while out of the world
    Vector3 angularVelocity_{0, 0, 0};

    // Kept by the physics world while the body is in it.
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> colliders_;  // by compound child index
    Vector3 writtenPosition_{0, 0, 0};  // last pose the step wrote, to spot teleports
    Quaternion writtenRotation_{1, 0, 0, 0};
    ContactReceivers receivers_;  // of its object, for contacts of colliders below it
    bool compoundDirty_ = true;
};

}  // namespace engine
