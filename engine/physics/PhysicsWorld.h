#pragma once
// The physics world: an engine system stepped once per physics step. Each step syncs
// colliders and bodies from their transforms, advances the simulation, writes dynamic
// bodies back, then computes the touching pairs and calls the contact hooks (enter, stay
// every step, exit). Queries see colliders where the last step (or their addition) put
// them; the controller reads its own transform at each Move.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/RaycastHit.h"

class btCollisionShape;
class btConvexShape;

namespace engine {

class Collider;
class Rigidbody;
struct TouchingPair;

class Transform;

// Which colliders a query sees. ignoreBelow: colliders on this object and its children are
// left out (a caster's own).
struct QueryFilter {
    LayerMask mask = LayerMask::All();
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    const Transform* ignoreBelow = nullptr;
};

class PhysicsWorld : public EngineSystem {
public:
    static constexpr FrameStage kStages[] = {FrameStage::PhysicsStep};

    PhysicsWorld();
    ~PhysicsWorld() override;

    void Step(FrameStage stage) override;

    Vector3 Gravity() const;
    void SetGravity(Vector3 metresPerSecond2);
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    // The layer collision matrix; applies to contacts and to controller moves.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    LayerMask CollisionMaskOf(int layer) const;

    // Casts: direction need not be unit; maxDistance in metres. First hit by distance, or
    // every hit sorted by distance (at most one per collider). maxDistance is capped at
    // 100 km. A shape cast may miss colliders it starts inside: overlaps find those.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                 QueryFilter filter = {});
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                       QueryFilter filter = {});
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                    QueryFilter filter = {});
    std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                          QueryFilter filter = {});
    // halfExtents in metres, oriented by rotation.
    bool BoxCast(Vector3 center, Vector3 halfExtents, Quaternion rotation, Vector3 direction, RaycastHit& hit,
                 float maxDistance, QueryFilter filter = {});
    std::vector<RaycastHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                       Vector3 direction, float maxDistance, QueryFilter filter = {});
    // point1 and point2 are the centres of the capsule's end spheres.
    bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                     float maxDistance, QueryFilter filter = {});
    std::vector<RaycastHit> CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                           float maxDistance, QueryFilter filter = {});

    // Colliders overlapping the shape, in creation order (instance id).
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, QueryFilter filter = {});
    std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                      QueryFilter filter = {});
    std::vector<Collider*> OverlapCapsule(Vector3 point1, Vector3 point2, float radius,
                                          QueryFilter filter = {});

    // Called by the components.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void SettingsChanged(Rigidbody& body);
    // A collider destroyed without leaving first: forgotten with no callbacks.
    void DropCollider(Collider& collider);
    // A collider in the world changed size: queries rebuild its shape before they run.
    void ShapeChanged() { shapesDirty_ = true; }
    // A collider with its own Bullet object moved or changed size.
    void SyncAtNextStep(Collider& collider);

private:
    enum class Contact { Enter, Stay, Exit };
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void EndPairs(Collider& leaving, bool notify);
    void Regroup(Rigidbody& body);
    void RebuildBody(Rigidbody& body);
    void SyncFromTransforms();
    void RebuildChangedShapes();
    void WriteToTransforms();
    static bool IsDynamic(const Collider& collider);
    std::vector<TouchingPair> GatherPairs();
    void DispatchContacts(std::vector<TouchingPair> found);
    void DeliverBoth(const TouchingPair& pair, Contact kind);
    void Deliver(Collider& self, Collider& other, const TouchingPair& pair, bool selfIsA, Contact kind);
    bool HitsTriggers(const QueryFilter& filter) const;
    bool shapesDirty_ = false;
    // With first, only the nearest hit, written there; otherwise every hit.
    std::vector<RaycastHit> Ray(Vector3 origin, Vector3 direction, float maxDistance, QueryFilter filter,
                                RaycastHit* first);
    std::vector<RaycastHit> Sweep(const btConvexShape& shape, Vector3 center, Quaternion rotation,
                                  Vector3 direction, float maxDistance, QueryFilter filter,
                                  RaycastHit* first);
    std::vector<Collider*> Overlap(btCollisionShape& shape, Vector3 center, Quaternion rotation,
                                   QueryFilter filter);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool queriesHitTriggers_ = true;
    uint32_t ignoredLayers_[Layers::kCount] = {};  // bit b of [a]: a and b ignore each other
};

}  // namespace engine
