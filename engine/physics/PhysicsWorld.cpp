/*
 * Owns the Bullet world and keeps it matched to the components. A collider is either a Bullet
 * object of its own or a child of its body's compound shape, and the user index and pointer of a
 * Bullet object lead back to the component. A step copies transforms in, simulates, copies dynamic
 * poses out, then turns contact manifolds into callbacks. Touching pairs are kept from one step to
 * the next, which is how an enter is told from a stay. Queries rebuild changed shapes first and
 * gather their hits through collectors that apply the caller's filter.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// What a Bullet object stands for (its user index); the user pointer is the component.
enum ObjectKind { kStatic = 1, kMover = 2, kBody = 3 };

// Manifold points closer than this count as touching: Bullet keeps points a little apart.
constexpr float kTouchDistance = 0.005f;
// Bounds unlimited casts: the end point is computed from the length, and an infinite one would
// give no usable coordinate.
constexpr float kMaxCastDistance = 100000;

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
// The engine's quaternion is filled w first, Bullet's w last, so the order changes in both
// directions.
Quaternion FromBt(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
btTransform Pose(Vector3 position, Quaternion rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

// Shapes are built from the size of the scale alone, so a mirrored (-2, 1, 1) gives (2, 1, 1).
// ColliderPose still uses the signed scale to place the centre.
Vector3 AbsScale(const Transform& t) {
    return glm::abs(t.LossyScale());
}

// The collider's shape pose in the world: its object's pose moved by the scaled centre.
btTransform ColliderPose(const Collider& c) {
    const Transform& t = c.transform();
    // Root objects are most of a level: their local pose is their world pose, no matrices.
    if (!t.Parent()) {
        // Scale first, then rotate: a centre of (0, 1, 0) at scale 2 is 2 units from the origin,
        // in the direction the rotation turns it.
        Vector3 offset = t.LocalRotation() * (c.Center() * t.LocalScale());
        return Pose(t.LocalPosition() + offset, t.LocalRotation());
    }
    return Pose(t.TransformPoint(c.Center()), t.Rotation());
}

// A closest-hit query's answer into the caller's record.
bool First(const RaycastHit& found, RaycastHit& hit) {
    // A miss leaves the caller's record as it was.
    if (!found.collider) return false;
    hit = found;
    return true;
}

// The order of the arguments counts: indices 3 and 7 give another key than 7 and 3. GatherPairs
// therefore orders each pair by instance ID before it asks for a key.
uint64_t PairKey(const Collider& a, const Collider& b) {
    return (uint64_t(a.Handle().index) << 32) | b.Handle().index;
}

// For a body, childIndex is the place in its compound, which RebuildBody fills in the order of the
// body's colliders. An index outside the list gives null, so callers check. Other objects stand
// for one collider and ignore the index.
Collider* ResolveCollider(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() != kBody) return static_cast<Collider*>(object->getUserPointer());
    auto* body = static_cast<Rigidbody*>(object->getUserPointer());
    const auto& children = body->AttachedColliders();
    return childIndex >= 0 && childIndex < static_cast<int>(children.size()) ? children[childIndex] : nullptr;
}

int LayerOfObject(const btCollisionObject* object) {
    if (object->getUserIndex() == kBody)
        return static_cast<Rigidbody*>(object->getUserPointer())->gameObject().Layer();
    return static_cast<Collider*>(object->getUserPointer())->gameObject().Layer();
}

// A collider with neither a body nor a controller of its own reports zero, even while something
// moves its transform.
Vector3 VelocityOf(const Collider& c) {
    if (Rigidbody* body = c.AttachedRigidbody()) return body->Velocity();
    if (auto* controller = dynamic_cast<const CharacterController*>(&c)) return controller->Velocity();
    return Vec3::zero;
}

}  // namespace

// Pairs of objects that never need narrow-phase work: two static colliders, layers the
// matrix keeps apart, and parts that move together (a body or a controller with the
// colliders it carries).
struct PairFilter : btOverlapFilterCallback {
    const PhysicsWorld* world = nullptr;
    // Bullet asks this when two bounding boxes begin to overlap. False keeps the pair out of its
    // cache, so no contact points are computed for it.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (a->getUserIndex() == kStatic && b->getUserIndex() == kStatic) return false;
        if (world->GetIgnoreLayerCollision(LayerOfObject(a), LayerOfObject(b))) return false;
        // Null means the object moves with nothing, so two null carriers are not taken for parts
        // of one thing.
        const Component* carrier = CarrierOf(a);
        return carrier == nullptr || carrier != CarrierOf(b);
    }
    // A body is its own carrier, and Attach stores that same body in the triggers and meshes below
    // it, so the two compare equal.
    static const Component* CarrierOf(const btCollisionObject* object) {
        if (object->getUserIndex() == kBody) return static_cast<const Rigidbody*>(object->getUserPointer());
        return static_cast<const Collider*>(object->getUserPointer())->carrier_;
    }
};

// Two colliders in contact, a being the one with the lower instance ID. The handles go null when a
// collider is destroyed, so they are checked before use.
struct TouchingPair {
    Ref<Collider> a, b;
    bool trigger = false;
    bool entered = false;                // its enter went out, so its exit is owed
    bool ended = false;                  // a collider left the world since the last step
    std::vector<ContactPoint> contacts;  // normals towards a
};

namespace {

// The collision as self sees it: the other side, normals towards self.
Collision MakeCollision(const Collider& self, Collider& other, const TouchingPair& pair, bool selfIsA) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.AttachedRigidbody();
    collision.gameObject = &other.gameObject();
    // With the other side moving at 3 along x and self at 1, self is told 2.
    collision.relativeVelocity = VelocityOf(other) - VelocityOf(self);
    // Copied, because the normals may be turned for this side while the pair's own list must stay
    // as it is for the other.
    collision.contacts = pair.contacts;
    if (!selfIsA) {
        for (ContactPoint& c : collision.contacts)
            c.normal = -c.normal;
    }
    return collision;
}

}  // namespace

struct PhysicsWorld::Impl {
    // The order of these members matters. The world takes the addresses of the four above it, and
    // since members are destroyed in reverse, it goes before they do.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    std::vector<Collider*> standalone;  // colliders with their own Bullet object
    std::vector<Rigidbody*> bodies;
    std::vector<TouchingPair> pairs;
    std::vector<Collider*> toSync;  // standalone colliders moved or resized since the last step

    // Which colliders a query sees.
    struct Acceptor {
        QueryFilter filter;
        bool hitTriggers;
        bool Accepts(const Collider& c) const {
            // CharacterController passes its own transform here, so that its sweeps are not
            // stopped by its own capsule.
            if (filter.ignoreBelow && c.transform().IsChildOf(*filter.ignoreBelow)) return false;
            if (c.IsTrigger() && !hitTriggers) return false;
            return filter.mask.Contains(c.gameObject().Layer());
        }
        bool AcceptsObject(const btCollisionObject* object) const {
            // A body's children are judged one by one at the hit.
            return object->getUserIndex() == kBody ||
                   Accepts(*static_cast<Collider*>(object->getUserPointer()));
        }
    };

    // The nearest hit per collider, or only the nearest overall (no allocation then).
    struct HitList {
        bool closestOnly;
        RaycastHit closest;
        std::vector<RaycastHit> hits;
        void Add(Collider* c, float distance, Vector3 point, Vector3 normal) {
            if (closestOnly) {
                if (!closest.collider || distance < closest.distance) closest = {point, normal, distance, c};
                return;
            }
            // Bullet can report one collider several times, a mesh triangle by triangle. Hits at
            // 5, 3 and 4 on the same collider leave only the one at 3.
            for (RaycastHit& h : hits) {
                if (h.collider != c) continue;
                if (distance < h.distance) h = {point, normal, distance, c};
                return;
            }
            hits.push_back({point, normal, distance, c});
        }
        // The nearest into *first when given, else every hit by distance.
        std::vector<RaycastHit> Result(RaycastHit* first) {
            // Written even when nothing was hit; its collider is then null, which First reads as a
            // miss.
            if (first) {
                *first = closest;
                return {};
            }
            // Stable, so hits at equal distance stay in the order they were found.
            std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
                return x.distance < y.distance;
            });
            return std::move(hits);
        }
    };

    struct RayCollector : btCollisionWorld::RayResultCallback {
        Acceptor acceptor;
        HitList list;
        float length;
        btVector3 from, to;
        // Turns objects away before Bullet tests their shapes. A body passes here and its parts
        // are judged in addSingleResult.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return acceptor.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            // For a compound Bullet puts the child's index in this field, for a mesh the
            // triangle's. ResolveCollider uses it for bodies only.
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            Collider* c = ResolveCollider(r.m_collisionObject, child);
            // Returning the fraction unchanged keeps the ray at its present length, so a rejected
            // collider does not hide the ones behind it.
            if (!c || !acceptor.Accepts(*c)) return m_closestHitFraction;
            btVector3 normal = normalInWorldSpace
                                   ? r.m_hitNormalLocal
                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // The fraction counts along the whole ray: 0.25 of a 40 m ray is a hit at 10 m.
            list.Add(c, r.m_hitFraction * length, FromBt(from.lerp(to, r.m_hitFraction)),
                     FromBt(normal.normalized()));
            // In closest mode the ray is cut at this hit and Bullet can skip what lies farther.
            // Otherwise the fraction stays at 1 and farther hits are still reported.
            if (list.closestOnly) m_closestHitFraction = r.m_hitFraction;
            return m_closestHitFraction;
        }
    };

    struct SweepCollector : btCollisionWorld::ConvexResultCallback {
        Acceptor acceptor;
        HitList list;
        float length;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return acceptor.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            Collider* c = ResolveCollider(r.m_hitCollisionObject, child);
            if (!c || !acceptor.Accepts(*c)) return m_closestHitFraction;
            btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                  : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                        r.m_hitNormalLocal;
            // In spite of its name, m_hitPointLocal holds a world position in a sweep, so it is
            // used without a transform.
            list.Add(c, r.m_hitFraction * length, FromBt(r.m_hitPointLocal), FromBt(normal.normalized()));
            if (list.closestOnly) m_closestHitFraction = r.m_hitFraction;
            return m_closestHitFraction;
        }
    };

    struct OverlapCollector : btCollisionWorld::ContactResultCallback {
        Acceptor acceptor;
        const btCollisionObject* probe = nullptr;
        std::vector<Collider*> found;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return acceptor.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            // Bullet also reports points where the shapes are still slightly apart; only touching
            // or penetrating ones make an overlap.
            if (point.getDistance() > 0) return 0;
            // The probe can come as either side, so the found collider is on whichever side is not
            // the probe.
            bool probeFirst = w0->getCollisionObject() == probe;
            Collider* c = probeFirst ? ResolveCollider(w1->getCollisionObject(), index1)
                                     : ResolveCollider(w0->getCollisionObject(), index0);
            // A collider usually gives several contact points but is listed once.
            if (c && acceptor.Accepts(*c) && std::find(found.begin(), found.end(), c) == found.end()) {
                found.push_back(c);
            }
            return 0;
        }
    };
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    // The filter reads the layer matrix through this pointer, so it is set before any collider can
    // join.
    impl_->filter.world = this;
    impl_->world.getPairCache()->setOverlapFilterCallback(&impl_->filter);
    // Static colliders are only re-bounded when they move.
    impl_->world.setForceUpdateAllAabbs(false);
    SetGravity({0, -9.81f, 0});
}

PhysicsWorld::~PhysicsWorld() {
    // The components own their Bullet objects and may outlive the world, so the world only lets go
    // of them here and deletes none.
    for (Collider* c : impl_->standalone) {
        impl_->world.removeCollisionObject(c->object_.get());
        // A watcher left in place would ask for a sync from a world that is gone.
        c->transform().RemoveWatcher(*c);
        c->syncPending_ = false;
    }
    for (Rigidbody* b : impl_->bodies)
        impl_->world.removeRigidBody(b->body_.get());
}

Vector3 PhysicsWorld::Gravity() const {
    return FromBt(impl_->world.getGravity());
}
// Bullet hands the new value on to its active bodies, except those RebuildBody marked with
// BT_DISABLE_WORLD_GRAVITY.
void PhysicsWorld::SetGravity(Vector3 gravity) {
    impl_->world.setGravity(ToBt(gravity));
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= Layers::kCount || b >= Layers::kCount) return;
    if (ignore) {
        // Both rows are kept equal, so the answer does not depend on the order of the layers:
        // ignoring 3 and 5 sets bit 5 in row 3 and bit 3 in row 5.
        ignoredLayers_[a] |= 1u << b;
        ignoredLayers_[b] |= 1u << a;
    } else {
        ignoredLayers_[a] &= ~(1u << b);
        ignoredLayers_[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || b < 0 || a >= Layers::kCount || b >= Layers::kCount) return false;
    return (ignoredLayers_[a] >> b) & 1u;
}

LayerMask PhysicsWorld::CollisionMaskOf(int layer) const {
    if (layer < 0 || layer >= Layers::kCount) return LayerMask::All();
    // A set bit in the row means ignored, so the inverse is what collides: a row with only bit 2
    // set gives every layer but 2.
    return {~ignoredLayers_[layer]};
}

// ---- membership

namespace {

Rigidbody* NearestBody(const Collider& c) {
    for (const Transform* t = &c.transform(); t; t = t->Parent()) {
        for (Rigidbody* body : t->gameObject().GetComponents<Rigidbody>()) {
            // A body that is not in the world is passed over, so one higher up can take the
            // collider.
            if (body->InWorld()) return body;
        }
    }
    return nullptr;
}

// Joins the body's compound shape, or stays an object of its own.
bool JoinsCompound(const Collider& c) {
    // A trigger must not push, and Bullet sets that per object, not per child of a compound. Its
    // triangle mesh shape is meant for geometry that is not simulated.
    return !c.IsTrigger() && !dynamic_cast<const MeshCollider*>(&c);
}

}  // namespace

// Expects a collider without a Bullet object and in no list, as Detach leaves it. For a compound
// part it only joins the body's list and marks the compound; RebuildBody makes the shape later.
void PhysicsWorld::Attach(Collider& c) {
    c.body_ = NearestBody(c);
    if (c.body_ && JoinsCompound(c)) {
        c.body_->colliders_.push_back(&c);
        c.body_->compoundDirty_ = true;
        return;
    }
    Vector3 scale = AbsScale(c.transform());
    c.shape_ = c.BuildShape(scale);
    // Remembered so that a later sync can tell a changed scale from a plain move.
    c.builtScale_ = scale;
    c.shapeDirty_ = false;
    c.object_ = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *c.object_;
    object.setCollisionShape(c.shape_.get());
    object.setWorldTransform(ColliderPose(c));
    // Stored as a Collider pointer, so casts back must name Collider too: a void pointer carries
    // no base class offset.
    object.setUserPointer(&c);
    // A controller carries its subtree along: a sensor under the player moves too.
    c.carrier_ =
        c.body_ ? static_cast<const Component*>(c.body_) : c.GetComponentInParent<CharacterController>();
    bool moves = c.carrier_ != nullptr;
    object.setUserIndex(moves ? kMover : kStatic);
    int flags = moves ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // Contact points are still produced, which trigger callbacks depend on, but they push nothing.
    if (c.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    // Bullet skips a pair when both sides are asleep. A mover is kept awake so that its contacts
    // go on being found while it rests.
    object.setActivationState(moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // The group and mask let everything through; PairFilter does the choosing.
    impl_->world.addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    impl_->standalone.push_back(&c);
    // Compound parts are not watched; SyncFromTransforms compares their scale on each step.
    c.transform().AddWatcher(c);
}

void PhysicsWorld::Detach(Collider& c) {
    if (c.object_) {
        // The world lets go first, then the object and last the shape it points to are freed.
        impl_->world.removeCollisionObject(c.object_.get());
        std::erase(impl_->standalone, &c);
        c.transform().RemoveWatcher(c);
        if (c.syncPending_) std::erase(impl_->toSync, &c);
        c.syncPending_ = false;
        c.object_.reset();
        c.shape_.reset();
    } else if (c.body_) {
        std::erase(c.body_->colliders_, &c);
        c.body_->compoundDirty_ = true;
    }
    c.body_ = nullptr;
    c.carrier_ = nullptr;
}

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.inWorld_) return;
    c.inWorld_ = true;
    Attach(c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (!c.inWorld_) return;
    // Ends the pairs while the collider is still attached: exit callbacks read its body and
    // velocity, which Detach clears.
    EndPairs(c, true);
    Detach(c);
    c.inWorld_ = false;
}

// The way out for a collider being destroyed. Its derived part is already gone when the base
// destructor calls this, so its pairs end without callbacks that would hand it out.
void PhysicsWorld::DropCollider(Collider& c) {
    if (!c.inWorld_) return;
    EndPairs(c, false);
    Detach(c);
    c.inWorld_ = false;
}

// Pairs are only marked here, never erased, so a dispatch walking them stays valid.
void PhysicsWorld::EndPairs(Collider& leaving, bool notify) {
    for (TouchingPair& p : impl_->pairs) {
        if (p.ended || (p.a.Get() != &leaving && p.b.Get() != &leaving)) continue;
        // Marked before the delivery, so a callback that removes the other collider finds the pair
        // closed and cannot cause a second exit.
        p.ended = true;
        if (!notify || !p.entered) continue;
        bool leavingIsA = p.a.Get() == &leaving;
        if (Collider* staying = leavingIsA ? p.b.Get() : p.a.Get())
            Deliver(*staying, leaving, p, !leavingIsA, Contact::Exit);
    }
}

// Colliders of the body's subtree move between standalone and the body as bodies come and go.
void PhysicsWorld::Regroup(Rigidbody& body) {
    for (Collider* c : body.gameObject().GetComponentsInChildren<Collider>(true)) {
        if (!c->inWorld_) continue;
        // Attach looks for the nearest body afresh. EndPairs is not called, so contacts that
        // persist go on as a stay.
        Detach(*c);
        Attach(*c);
    }
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.body_) return;
    body.compound_ = std::make_unique<btCompoundShape>();
    // No motion state is given: SyncFromTransforms and WriteToTransforms copy the poses instead.
    body.body_ = std::make_unique<btRigidBody>(body.mass_, nullptr, body.compound_.get());
    body.body_->setUserPointer(&body);
    body.body_->setUserIndex(kBody);
    body.body_->setWorldTransform(Pose(body.transform().Position(), body.transform().Rotation()));
    body.body_->setActivationState(DISABLE_DEACTIVATION);
    impl_->world.addRigidBody(body.body_.get(), btBroadphaseProxy::DefaultFilter,
                              btBroadphaseProxy::AllFilter);
    impl_->bodies.push_back(&body);
    // RebuildBody takes the body out of the world and puts it back, so it must have been added by
    // now.
    RebuildBody(body);
    body.body_->setLinearVelocity(ToBt(body.velocity_));
    body.body_->setAngularVelocity(ToBt(body.angularVelocity_));
    // Last, since NearestBody only considers bodies that are in the world. The colliders gained
    // here mark the compound, which is rebuilt at the next step or changed-shape query.
    Regroup(body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (!body.body_) return;
    // Kept so that AddBody can give the body its motion back when it joins again.
    body.velocity_ = body.Velocity();
    body.angularVelocity_ = body.AngularVelocity();
    impl_->world.removeRigidBody(body.body_.get());
    std::erase(impl_->bodies, &body);
    // A copy, because Detach erases from the body's own list during the loop below.
    std::vector<Collider*> members = body.colliders_;
    for (Collider* c : impl_->standalone) {
        if (c->body_ == &body) members.push_back(c);
    }
    for (Collider* c : members)
        Detach(*c);
    // Between the two loops on purpose: Detach edits the body's list and needs it in place, while
    // Attach must look for another body.
    body.body_.reset();
    body.compound_.reset();
    for (Collider* c : members)
        Attach(*c);
}

void PhysicsWorld::SettingsChanged(Rigidbody& body) {
    // A body outside the world needs nothing now, as AddBody reads the settings when it joins.
    if (body.body_) RebuildBody(body);
}

// Shape, mass and flags from the components. Bullet needs the body out of the world while
// its shape or its static/dynamic kind changes.
void PhysicsWorld::RebuildBody(Rigidbody& body) {
    btRigidBody& rb = *body.body_;
    impl_->world.removeRigidBody(&rb);
    if (body.compoundDirty_) {
        auto compound = std::make_unique<btCompoundShape>();
        // Compound children are placed relative to the body: with an unrotated body at x = 10, a
        // collider at x = 12 becomes a child at x = 2.
        btTransform inverse = Pose(body.transform().Position(), body.transform().Rotation()).inverse();
        for (Collider* c : body.colliders_) {
            Vector3 scale = AbsScale(c->transform());
            c->shape_ = c->BuildShape(scale);
            c->builtScale_ = scale;
            c->shapeDirty_ = false;
            compound->addChildShape(inverse * ColliderPose(*c), c->shape_.get());
        }
        // The body gets the new compound before the old one is freed by the next line.
        rb.setCollisionShape(compound.get());
        body.compound_ = std::move(compound);
        body.compoundDirty_ = false;
    }
    btVector3 inertia(0, 0, 0);
    // Bullet takes mass 0 as immovable. That suits a kinematic body, while a dynamic one is held
    // at 0.0001 or more so that it still moves.
    float mass = body.isKinematic_ ? 0.f : std::max(body.mass_, 1e-4f);
    // An empty compound has no extent to compute from; the inertia stays zero, which Bullet treats
    // as not turning.
    if (mass > 0 && body.compound_->getNumChildShapes() > 0)
        body.compound_->calculateLocalInertia(mass, inertia);
    rb.setMassProps(mass, inertia);
    int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setCollisionFlags(body.isKinematic_ ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    // Adding a body applies the world's gravity unless this flag is set, so clearing the gravity
    // alone would be undone at the end of this method.
    rb.setFlags(body.useGravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(body.useGravity_ ? impl_->world.getGravity() : btVector3(0, 0, 0));
    rb.setDamping(body.drag_, body.angularDrag_);
    // Gives the factor Bullet multiplies motion by on one axis: 0 when frozen, 1 when free.
    auto frozen = [&](RigidbodyConstraints axis) {
        return (static_cast<uint32_t>(body.constraints_) & static_cast<uint32_t>(axis)) ? 0.f : 1.f;
    };
    rb.setLinearFactor({frozen(RigidbodyConstraints::FreezePositionX),
                        frozen(RigidbodyConstraints::FreezePositionY),
                        frozen(RigidbodyConstraints::FreezePositionZ)});
    rb.setAngularFactor({frozen(RigidbodyConstraints::FreezeRotationX),
                         frozen(RigidbodyConstraints::FreezeRotationY),
                         frozen(RigidbodyConstraints::FreezeRotationZ)});
    rb.updateInertiaTensor();
    impl_->world.addRigidBody(&rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

// ---- the step

void PhysicsWorld::SyncAtNextStep(Collider& c) {
    // TransformChanged sets syncPending_ before calling, so a collider is in the list once at
    // most.
    impl_->toSync.push_back(&c);
}

void PhysicsWorld::SyncFromTransforms() {
    std::vector<Collider*> reshaped;
    std::vector<Collider*> toSync = std::move(impl_->toSync);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    impl_->toSync.clear();
    for (Collider* c : toSync) {
        c->syncPending_ = false;
        Vector3 scale = AbsScale(c->transform());
        // A changed size or scale needs a new shape and so a new attachment; a plain move below
        // only updates the pose and bounds.
        if (c->shapeDirty_ || scale != c->builtScale_) {
            reshaped.push_back(c);
            continue;
        }
        btTransform pose = ColliderPose(*c);
        // Writes that end where they began cost no update.
        if (pose == c->object_->getWorldTransform()) continue;
        c->object_->setWorldTransform(pose);
        // The constructor turned off the refresh of all bounds, so a moved static collider would
        // otherwise keep its old box and be missed.
        impl_->world.updateSingleAabb(c->object_.get());
    }
    for (Collider* c : reshaped) {
        Detach(*c);
        Attach(*c);
    }
    for (Rigidbody* body : impl_->bodies) {
        for (Collider* c : body->colliders_) {
            if (c->shapeDirty_ || AbsScale(c->transform()) != c->builtScale_) body->compoundDirty_ = true;
        }
        btRigidBody& rb = *body->body_;
        Vector3 position = body->transform().Position();
        Quaternion rotation = body->transform().Rotation();
        // Differs from what WriteToTransforms last stored, so something else wrote the transform.
        // If the simulation left x at 5 and a script set 8, the body jumps to 8.
        bool moved = position != body->writtenPosition_ || rotation != body->writtenRotation_;
        if (body->isKinematic_ || moved) {
            rb.setWorldTransform(Pose(position, rotation));
            // A kinematic body keeps its old interpolation pose, because Bullet derives its
            // velocity from the distance between that and the new one.
            if (!body->isKinematic_) rb.setInterpolationWorldTransform(rb.getWorldTransform());
        }
        if (body->compoundDirty_) RebuildBody(*body);
    }
}

void PhysicsWorld::WriteToTransforms() {
    for (Rigidbody* body : impl_->bodies) {
        // A kinematic body is led by its transform, so there is nothing to write back.
        if (body->isKinematic_) continue;
        const btTransform& pose = body->body_->getWorldTransform();
        body->writtenPosition_ = FromBt(pose.getOrigin());
        body->writtenRotation_ = FromBt(pose.getRotation());
        body->transform().SetPositionAndRotation(body->writtenPosition_, body->writtenRotation_);
        // Rounding through the transform must not read as a teleport next step.
        body->writtenPosition_ = body->transform().Position();
        body->writtenRotation_ = body->transform().Rotation();
    }
}

// Only shapes, not poses: queries see colliders where the last step put them.
void PhysicsWorld::RebuildChangedShapes() {
    if (!shapesDirty_) return;
    shapesDirty_ = false;
    // Collected first, since Detach and Attach change the standalone list that the loop walks.
    std::vector<Collider*> reshaped;
    for (Collider* c : impl_->standalone) {
        if (c->shapeDirty_) reshaped.push_back(c);
    }
    for (Collider* c : reshaped) {
        Detach(*c);
        Attach(*c);
    }
    for (Rigidbody* body : impl_->bodies) {
        for (Collider* c : body->colliders_) {
            if (c->shapeDirty_) body->compoundDirty_ = true;
        }
        if (body->compoundDirty_) RebuildBody(*body);
    }
}

void PhysicsWorld::Step(FrameStage stage) {
    if (stage != FrameStage::PhysicsStep) return;
    // The sync below rebuilds the same shapes, so the next query has no work left over from them.
    shapesDirty_ = false;
    SyncFromTransforms();
    // With 0 substeps Bullet advances by exactly this time in one go, without saving up time for a
    // fixed step of its own.
    impl_->world.stepSimulation(Time::DeltaTime(), 0);
    WriteToTransforms();
    // Callbacks run last: transforms already hold the new poses, and Bullet is not in the middle
    // of a step when a callback adds or removes something.
    DispatchContacts(GatherPairs());
}

// A part of a dynamic body's own shape (triggers and meshes below a body have objects of their own).
bool PhysicsWorld::IsDynamic(const Collider& c) {
    return c.body_ && !c.body_->isKinematic_ && !c.object_;
}

// Makes one record per touching pair of colliders. The points of a body's manifold can belong to
// different children, so pairs are found point by point and merged by key.
std::vector<TouchingPair> PhysicsWorld::GatherPairs() {
    std::vector<TouchingPair> found;
    found.reserve(impl_->pairs.size());
    std::unordered_map<uint64_t, size_t> index;
    index.reserve(impl_->pairs.size());
    uint64_t lastKey = 0;  // the points of a manifold mostly belong to one pair
    size_t lastIndex = 0;
    for (int i = 0; i < impl_->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = impl_->dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& point = m->getContactPoint(j);
            // A gap of 0.003 still counts as touching, one of 0.02 does not.
            if (point.getDistance() > kTouchDistance) continue;
            Collider* a = ResolveCollider(m->getBody0(), point.m_index0);
            Collider* b = ResolveCollider(m->getBody1(), point.m_index1);
            // PairFilter judged a body by its own object's layer when the boxes met; here each
            // part's layer is checked against the matrix as it is now.
            if (!a || !b || a == b ||
                GetIgnoreLayerCollision(a->gameObject().Layer(), b->gameObject().Layer())) {
                continue;
            }
            bool trigger = a->IsTrigger() || b->IsTrigger();
            if (!trigger && !IsDynamic(*a) && !IsDynamic(*b)) continue;
            // Normals point from b to a, the way Bullet gives them for body 0.
            Vector3 normal = FromBt(point.m_normalWorldOnB);
            // Bullet may list the two sides either way round. Ordering by instance ID gives the
            // pair the same key on each step, and the normal turns with the swap.
            if (a->GetInstanceID() > b->GetInstanceID()) {
                std::swap(a, b);
                normal = -normal;
            }
            uint64_t key = PairKey(*a, *b);
            // lastKey starts at 0, which could be a real key, so it is not compared until there is
            // an entry.
            if (found.empty() || key != lastKey) {
                // Gives the place of an existing record, or adds one that points to the end of
                // found.
                auto [it, added] = index.try_emplace(key, found.size());
                if (added) found.push_back({a, b, trigger, false, false, {}});
                lastKey = key;
                lastIndex = it->second;
            }
            // Trigger callbacks receive only the other collider, so no points are kept for them.
            if (!trigger) {
                found[lastIndex].contacts.push_back(
                    {FromBt(point.getPositionWorldOnB()), normal, point.getDistance()});
            }
        }
    }
    return found;
}

// Compares this step's pairs with those of the last. If AB and AC touched before and AC and AD do
// now, AB gets an exit, AC a stay and AD an enter.
void PhysicsWorld::DispatchContacts(std::vector<TouchingPair> found) {
    std::vector<TouchingPair> previous = std::move(impl_->pairs);
    auto keyOf = [](const TouchingPair& p) { return PairKey(*p.a.Get(), *p.b.Get()); };
    std::unordered_map<uint64_t, size_t> live;  // previous pairs still in the world, by key
    live.reserve(previous.size());
    for (size_t i = 0; i < previous.size(); ++i) {
        const TouchingPair& p = previous[i];
        // A pair that ended between the steps is left out, so the same colliders touching again
        // count as a new enter. The handles are tested first because keyOf dereferences them.
        if (!p.ended && p.a && p.b) live.emplace(keyOf(p), i);
    }
    std::vector<bool> stillTouching(previous.size());
    for (TouchingPair& p : found) {
        auto it = live.find(keyOf(p));
        p.entered = it != live.end() && previous[it->second].entered;
        if (it != live.end()) stillTouching[it->second] = true;
    }
    // In place before the first callback, since EndPairs looks here: a collider that leaves during
    // an exit must close its new pairs too.
    impl_->pairs = std::move(found);

    // Exits first, so that moving from one volume to the next reads leave, then enter.
    for (size_t i = 0; i < previous.size(); ++i) {
        TouchingPair& p = previous[i];
        if (p.ended || !p.entered || !p.a || !p.b || stillTouching[i]) continue;
        DeliverBoth(p, Contact::Exit);
    }
    for (TouchingPair& p : impl_->pairs) {
        // A callback may have ended this pair already (a collider left the world).
        if (p.ended || !p.a || !p.b) continue;
        Contact kind = p.entered ? Contact::Stay : Contact::Enter;
        // Set before the delivery, so that if a callback removes one of the colliders, EndPairs
        // knows an exit is owed.
        p.entered = true;
        DeliverBoth(p, kind);
    }
}

// For enter and stay the pair is a reference into the live list, so an end marked during the first
// delivery is seen before the second.
void PhysicsWorld::DeliverBoth(const TouchingPair& pair, Contact kind) {
    if (Collider* a = pair.a.Get()) {
        if (Collider* b = pair.b.Get()) Deliver(*a, *b, pair, true, kind);
    }
    // The first side may have ended the pair; its exit then went out already.
    if (pair.ended && kind != Contact::Exit) return;
    if (Collider* b = pair.b.Get()) {
        if (Collider* a = pair.a.Get()) Deliver(*b, *a, pair, false, kind);
    }
}

// Tells one side about the other: first the behaviours on the collider's own object, then those on
// its body's object. A collider on a child of the body is heard on the child, then on the body.
void PhysicsWorld::Deliver(Collider& self, Collider& other, const TouchingPair& pair, bool selfIsA,
                           Contact kind) {
    Ref<GameObject> objects[2] = {Ref<GameObject>(&self.gameObject()), {}};
    Ref<Rigidbody> bodyRef;
    // When both sit on the same object it is listed once, so its behaviours are not called twice.
    if (Rigidbody* body = self.AttachedRigidbody(); body && &body->gameObject() != &self.gameObject()) {
        objects[1] = &body->gameObject();
        bodyRef = body;
    }
    Ref<Collider> selfRef(self), otherRef(other);
    std::optional<Collision> collision;  // built for the first listener only
    auto call = [&](Behaviour& target) {
        if (!pair.trigger && !collision) collision = MakeCollision(self, other, pair, selfIsA);
        switch (kind) {
            case Contact::Enter:
                if (pair.trigger)
                    Guarded(target, "OnTriggerEnter", [&] { target.OnTriggerEnter(other); });
                else
                    Guarded(target, "OnCollisionEnter", [&] { target.OnCollisionEnter(*collision); });
                break;
            case Contact::Stay:
                if (pair.trigger)
                    Guarded(target, "OnTriggerStay", [&] { target.OnTriggerStay(other); });
                else
                    Guarded(target, "OnCollisionStay", [&] { target.OnCollisionStay(*collision); });
                break;
            case Contact::Exit:
                if (pair.trigger)
                    Guarded(target, "OnTriggerExit", [&] { target.OnTriggerExit(other); });
                else
                    Guarded(target, "OnCollisionExit", [&] { target.OnCollisionExit(*collision); });
                break;
        }
    };
    // By index and through handles: a callback may add, remove or destroy components. A side
    // whose collider or body left stops hearing.
    auto deliverTo = [&](const Ref<GameObject>& object, auto& owner) {
        for (size_t i = 0; object && owner && selfRef && otherRef; ++i) {
            // Asked for again on each round, because a callback may change the components and the
            // list is then refilled.
            const std::vector<Ref<Behaviour>>& receivers = owner->receivers_.Of(*object);
            if (i >= receivers.size()) break;
            Behaviour* target = receivers[i].Get();
            if (target && target->IsActiveAndEnabled()) call(*target);
        }
    };
    deliverTo(objects[0], selfRef);
    // Does nothing when there is no separate body object, since both handles are then empty. The
    // body keeps its own receiver list, apart from the collider's.
    deliverTo(objects[1], bodyRef);
}

// ---- queries

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           QueryFilter filter) {
    RaycastHit found;
    Ray(origin, direction, maxDistance, filter, &found);
    return First(found, hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 QueryFilter filter) {
    return Ray(origin, direction, maxDistance, filter, nullptr);
}

// Serves both ray queries: with first given, only the nearest hit is kept, it goes there, and the
// returned list is empty.
std::vector<RaycastHit> PhysicsWorld::Ray(Vector3 origin, Vector3 direction, float maxDistance,
                                          QueryFilter filter, RaycastHit* first) {
    RebuildChangedShapes();
    Vector3 dir = Vec3::Normalized(direction);
    float length = std::min(maxDistance, kMaxCastDistance);
    // Written as a negation so that a NaN length, which fails any comparison, ends here as well.
    if (dir == Vec3::zero || !(length > 0)) return {};
    Impl::RayCollector collector;
    collector.acceptor = {filter, HitsTriggers(filter)};
    collector.list.closestOnly = first != nullptr;
    collector.length = length;
    collector.from = ToBt(origin);
    collector.to = ToBt(origin + dir * length);
    impl_->world.rayTest(collector.from, collector.to, collector);
    return collector.list.Result(first);
}

std::vector<RaycastHit> PhysicsWorld::Sweep(const btConvexShape& shape, Vector3 center, Quaternion rotation,
                                            Vector3 direction, float maxDistance, QueryFilter filter,
                                            RaycastHit* first) {
    RebuildChangedShapes();
    Vector3 dir = Vec3::Normalized(direction);
    float length = std::min(maxDistance, kMaxCastDistance);
    if (dir == Vec3::zero || !(length > 0)) return {};
    Impl::SweepCollector collector;
    collector.acceptor = {filter, HitsTriggers(filter)};
    collector.list.closestOnly = first != nullptr;
    collector.length = length;
    // The rotation is the same at both ends, so the shape slides without turning. A hit's distance
    // is how far its centre travels before contact.
    impl_->world.convexSweepTest(&shape, Pose(center, rotation), Pose(center + dir * length, rotation),
                                 collector);
    return collector.list.Result(first);
}

bool PhysicsWorld::HitsTriggers(const QueryFilter& filter) const {
    switch (filter.triggers) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        case QueryTriggerInteraction::UseGlobal:
            break;
    }
    // Reached for UseGlobal only: the world-wide setting decides.
    return queriesHitTriggers_;
}

namespace {

// A capsule between two end-sphere centres: its centre and the rotation taking +Y to its axis.
struct CapsulePose {
    Vector3 center;
    Quaternion rotation;
    // The distance between the end-sphere centres, which is the height Bullet's capsule takes.
    // Points 2 apart with radius 0.5 make a capsule 3 long in all.
    float cylinder;
};
CapsulePose CapsuleBetween(Vector3 p1, Vector3 p2) {
    Vector3 axis = p2 - p1;
    float length = Vec3::Magnitude(axis);
    Quaternion rotation{1, 0, 0, 0};
    // Equal points have no direction, so the rotation stays at none and the capsule is a sphere.
    if (length > 1e-6f) rotation = Quat::FromToRotation(Vec3::up, axis / length);
    return {(p1 + p2) * 0.5f, rotation, length};
}

}  // namespace

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                              float maxDistance, QueryFilter filter) {
    // Lives on the stack, as the shape is needed only during the call.
    btSphereShape shape(radius);
    RaycastHit found;
    Sweep(shape, origin, {1, 0, 0, 0}, direction, maxDistance, filter, &found);
    return First(found, hit);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                    float maxDistance, QueryFilter filter) {
    btSphereShape shape(radius);
    return Sweep(shape, origin, {1, 0, 0, 0}, direction, maxDistance, filter, nullptr);
}

bool PhysicsWorld::BoxCast(Vector3 center, Vector3 halfExtents, Quaternion rotation, Vector3 direction,
                           RaycastHit& hit, float maxDistance, QueryFilter filter) {
    // Bullet's box takes half extents as well, so (1, 1, 1) is a box 2 wide.
    btBoxShape shape(ToBt(halfExtents));
    RaycastHit found;
    Sweep(shape, center, rotation, direction, maxDistance, filter, &found);
    return First(found, hit);
}

std::vector<RaycastHit> PhysicsWorld::BoxCastAll(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                                 Vector3 direction, float maxDistance, QueryFilter filter) {
    btBoxShape shape(ToBt(halfExtents));
    return Sweep(shape, center, rotation, direction, maxDistance, filter, nullptr);
}

bool PhysicsWorld::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                               RaycastHit& hit, float maxDistance, QueryFilter filter) {
    CapsulePose pose = CapsuleBetween(point1, point2);
    btCapsuleShape shape(radius, pose.cylinder);
    RaycastHit found;
    Sweep(shape, pose.center, pose.rotation, direction, maxDistance, filter, &found);
    return First(found, hit);
}

std::vector<RaycastHit> PhysicsWorld::CapsuleCastAll(Vector3 point1, Vector3 point2, float radius,
                                                     Vector3 direction, float maxDistance,
                                                     QueryFilter filter) {
    CapsulePose pose = CapsuleBetween(point1, point2);
    btCapsuleShape shape(radius, pose.cylinder);
    return Sweep(shape, pose.center, pose.rotation, direction, maxDistance, filter, nullptr);
}

std::vector<Collider*> PhysicsWorld::Overlap(btCollisionShape& shape, Vector3 center, Quaternion rotation,
                                             QueryFilter filter) {
    RebuildChangedShapes();
    // Never added to the world: contactTest compares it with what is there and leaves the
    // simulation as it was.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(Pose(center, rotation));
    Impl::OverlapCollector collector;
    collector.acceptor = {filter, HitsTriggers(filter)};
    collector.probe = &probe;
    impl_->world.contactTest(&probe, collector);
    // Ordered by instance ID, so the result does not depend on the order in which Bullet visits
    // objects.
    std::sort(collector.found.begin(), collector.found.end(),
              [](const Collider* x, const Collider* y) { return x->GetInstanceID() < y->GetInstanceID(); });
    return collector.found;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, QueryFilter filter) {
    btSphereShape shape(radius);
    return Overlap(shape, center, {1, 0, 0, 0}, filter);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                                QueryFilter filter) {
    btBoxShape shape(ToBt(halfExtents));
    return Overlap(shape, center, rotation, filter);
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(Vector3 point1, Vector3 point2, float radius,
                                                    QueryFilter filter) {
    // Splits the capsule just as the casts do, so equal points act as a sphere here too.
    CapsulePose pose = CapsuleBetween(point1, point2);
    btCapsuleShape shape(radius, pose.cylinder);
    return Overlap(shape, pose.center, pose.rotation, filter);
}

}  // namespace engine
