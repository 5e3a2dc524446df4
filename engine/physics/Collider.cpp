/*
 * Passes a collider's enabling, disabling and edits on to the physics world. Edits made while it
 * is in the world only raise flags and queue it, so several writes between two steps cost one
 * rebuild.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;
Collider::Collider(const Collider& other)
    : Behaviour(other), center_(other.center_), isTrigger_(other.isTrigger_) {}

Collider::~Collider() {
    if (!inWorld_) return;
    if (auto* world = Engine::FindSystem<PhysicsWorld>()) world->DropCollider(*this);
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    // A trigger is its own object even under a body: leave and join again.
    if (inWorld_) {
        PhysicsWorld& world = Engine::System<PhysicsWorld>();
        world.RemoveCollider(*this);
        world.AddCollider(*this);
    }
}

void Collider::ShapeChanged() {
    shapeDirty_ = true;
    if (!inWorld_) return;
    Engine::System<PhysicsWorld>().ShapeChanged();
    // A part of a body's compound has no object of its own; the world finds it by its dirty flag.
    if (object_) TransformChanged();
}

void Collider::TransformChanged() {
    // Already queued; the world lowers the flag when it syncs or detaches the collider.
    if (syncPending_) return;
    syncPending_ = true;
    Engine::System<PhysicsWorld>().SyncAtNextStep(*this);
}

void Collider::OnEnable() {
    Engine::System<PhysicsWorld>().AddCollider(*this);
}
void Collider::OnDisable() {
    if (auto* world = Engine::FindSystem<PhysicsWorld>()) world->RemoveCollider(*this);
}

}  // namespace engine
