#pragma once
// An agent of the navigation crowd. It steers along its path and writes its position (the
// base of its cylinder) to its transform every frame. At an off-mesh link it leaves the
// crowd: with AutoTraverseOffMeshLink it crosses in a straight line at its speed, otherwise
// it waits on the link until the game moves it and calls CompleteOffMeshLink. Warp
// completes a pending link.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class OffMeshLink;

struct OffMeshLinkData {
    bool valid = false;
    Vector3 startPos{0, 0, 0};
    Vector3 endPos{0, 0, 0};
    OffMeshLink* owner = nullptr;  // the link component, valid this frame
};

class NavMeshAgent : public Behaviour {
public:
    void Fields(FieldVisitor& v) {
        v.Field("speed", speed_);
        v.Field("acceleration", acceleration_);
        v.Field("angularSpeed", angularSpeed_);
        v.Field("stoppingDistance", stoppingDistance_);
        v.Field("autoBraking", autoBraking_);
        v.Field("radius", radius_);
        v.Field("height", height_);
        v.Field("avoidancePriority", avoidancePriority_);
        v.Field("updateRotation", updateRotation_);
        v.Field("autoTraverseOffMeshLink", autoTraverse_);
        v.Field("areaMask", areaMask_);
    }

    NavMeshAgent() = default;
    // A copy takes the settings; it starts off the crowd with no path.
    NavMeshAgent(const NavMeshAgent& other);

    // Starts a path; false when the agent is off the mesh or no mesh point is near target.
    bool SetDestination(Vector3 target);
    Vector3 Destination() const { return destination_; }
    // Moves the agent to the mesh at position, dropping its path; completes a link.
    bool Warp(Vector3 position);
    void ResetPath();
    bool IsStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped);  // keeps the path
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;

    bool HasPath() const;
    bool PathPending() const;
    // Metres left along the path; infinity while no path is known.
    float RemainingDistance() const;
    Vector3 Velocity() const;
    bool IsOnNavMesh() const;
    bool IsOnOffMeshLink() const { return link_.valid; }
    OffMeshLinkData CurrentOffMeshLinkData() const { return link_; }
    void CompleteOffMeshLink();

    float Speed() const { return speed_; }
    void SetSpeed(float metresPerSecond) { speed_ = metresPerSecond; }
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float metresPerSecond2) { acceleration_ = metresPerSecond2; }
    float AngularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float metres) { stoppingDistance_ = metres; }
    bool AutoBraking() const { return autoBraking_; }
    void SetAutoBraking(bool brake) { autoBraking_ = brake; }
    float Radius() const { return radius_; }
    void SetRadius(float metres) { radius_ = metres; }
    float Height() const { return height_; }
    void SetHeight(float metres) { height_ = metres; }
    // 0 (most important) to 99: the less important agent gives way more.
    int AvoidancePriority() const { return avoidancePriority_; }
    void SetAvoidancePriority(int priority) { avoidancePriority_ = priority; }
    bool UpdateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool update) { updateRotation_ = update; }
    bool AutoTraverseOffMeshLink() const { return autoTraverse_; }
    void SetAutoTraverseOffMeshLink(bool automatic) { autoTraverse_ = automatic; }
    int AreaMask() const { return areaMask_; }
    void SetAreaMask(int mask) { areaMask_ = mask; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;
    float speed_ = 3.5f;
    float acceleration_ = 8;
    float angularSpeed_ = 120;
    float stoppingDistance_ = 0;
    bool autoBraking_ = true;
    float radius_ = 0.5f;
    float height_ = 2;
    int avoidancePriority_ = 50;
    bool updateRotation_ = true;
    bool autoTraverse_ = true;
    int areaMask_ = NavAreas::kAll;
    bool isStopped_ = false;

    int crowdIndex_ = -1;  // -1 while off the mesh or on a link
    bool hasDestination_ = false;
    bool arrived_ = false;  // within the stopping distance: the crowd target is dropped
    Vector3 destination_{0, 0, 0};
    OffMeshLinkData link_;
    Ref<OffMeshLink> linkOwner_;
};

}  // namespace engine
