/*
 * Keeps a body's settings in its own fields and passes changes on to a Bullet body while it has
 * one. OnEnable hands the object to the PhysicsWorld and OnDisable takes it out; a non-null body_
 * is the test for being in the world. Setters store first and then tell Bullet or the world, so a
 * change made outside the world stays in the field. Forces have no such field and are dropped
 * without a body.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Defined here because destroying the unique_ptr members needs the complete Bullet types, which
// the header only declares.
Rigidbody::Rigidbody() = default;
// Copies the settings alone: the new body starts at zero velocity and with no Bullet objects,
// since those have one owner.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass_(other.mass_),
      isKinematic_(other.isKinematic_),
      useGravity_(other.useGravity_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      constraints_(other.constraints_) {}

Rigidbody::~Rigidbody() {
    if (!body_) return;
    if (auto* world = Engine::FindSystem<PhysicsWorld>()) world->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    Engine::System<PhysicsWorld>().AddBody(*this);
}
void Rigidbody::OnDisable() {
    if (auto* world = Engine::FindSystem<PhysicsWorld>()) world->RemoveBody(*this);
}

void Rigidbody::SettingsChanged() {
    if (body_) Engine::System<PhysicsWorld>().SettingsChanged(*this);
}

void Rigidbody::SetMass(float kilograms) {
    mass_ = kilograms;
    SettingsChanged();
}
void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    // Bullet gives kinematic bodies the speed of their last transform write; a released
    // body must not keep it (a teleport would fling it).
    if (body_) {
        body_->setLinearVelocity({0, 0, 0});
        body_->setAngularVelocity({0, 0, 0});
        // Bullet derives a kinematic body's speed from the gap between this transform and the
        // current one, so making them equal leaves no movement to measure.
        body_->setInterpolationWorldTransform(body_->getWorldTransform());
    }
    SettingsChanged();
}
void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    SettingsChanged();
}
void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    SettingsChanged();
}
void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    SettingsChanged();
}
void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    SettingsChanged();
}

Vector3 Rigidbody::Velocity() const {
    // In the world Bullet's value is the current one; velocity_ holds what was last stored and
    // answers only without a body.
    if (!body_) return velocity_;
    const btVector3& v = body_->getLinearVelocity();
    return {v.x(), v.y(), v.z()};
}
void Rigidbody::SetVelocity(Vector3 velocity) {
    velocity_ = velocity;
    if (body_) body_->setLinearVelocity({velocity.x, velocity.y, velocity.z});
}
Vector3 Rigidbody::AngularVelocity() const {
    if (!body_) return angularVelocity_;
    const btVector3& v = body_->getAngularVelocity();
    return {v.x(), v.y(), v.z()};
}
void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    angularVelocity_ = velocity;
    if (body_) body_->setAngularVelocity({velocity.x, velocity.y, velocity.z});
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    btVector3 f(force.x, force.y, force.z);
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by mass, so multiplying first cancels it: 3 m/s² on 2 kg becomes 6 N.
            body_->applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            // An impulse changes the velocity at once, whereas a force builds up until the step
            // applies it over time.
            body_->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body_->applyCentralImpulse(f * mass_);
            break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    btVector3 t(torque.x, torque.y, torque.z);
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // The rotational form of force = mass * acceleration. Bullet stores the inverse
            // inertia, so it is inverted back: 5 rad/s² about an axis of inertia 0.4 needs a
            // torque of 2.
            body_->applyTorque(body_->getInvInertiaTensorWorld().inverse() * t);
            break;
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body_->applyTorqueImpulse(body_->getInvInertiaTensorWorld().inverse() * t);
            break;
    }
}

}  // namespace engine
