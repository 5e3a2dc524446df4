/*
 * Forwards an agent's requests to NavWorld, which owns the crowd and writes the agent's private
 * state back as a friend. Requests from a disabled agent stop here with false, zero or no effect,
 * because NavWorld lists an agent from OnEnable until OnDisable. Settings are plain members that
 * NavWorld reads later.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavWorld.h"

namespace engine {

// Leaves out the crowd index, destination and link: they belong to the original's slot in the
// crowd, and sharing the index would let two agents steer one slot.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other),
      speed_(other.speed_),
      acceleration_(other.acceleration_),
      angularSpeed_(other.angularSpeed_),
      stoppingDistance_(other.stoppingDistance_),
      autoBraking_(other.autoBraking_),
      radius_(other.radius_),
      height_(other.height_),
      avoidancePriority_(other.avoidancePriority_),
      updateRotation_(other.updateRotation_),
      autoTraverse_(other.autoTraverse_),
      areaMask_(other.areaMask_),
      isStopped_(other.isStopped_) {}

bool NavMeshAgent::SetDestination(Vector3 target) {
    return IsActiveAndEnabled() && Engine::System<NavWorld>().SetDestination(*this, target);
}
bool NavMeshAgent::Warp(Vector3 position) {
    return IsActiveAndEnabled() && Engine::System<NavWorld>().Warp(*this, position);
}
void NavMeshAgent::ResetPath() {
    if (IsActiveAndEnabled()) Engine::System<NavWorld>().ResetPath(*this);
}
void NavMeshAgent::SetIsStopped(bool stopped) {
    isStopped_ = stopped;
}
// Works for a disabled agent too, since it needs just the position and the area mask.
bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    return Engine::System<NavWorld>().CalculatePath(transform().Position(), target, areaMask_, path);
}

bool NavMeshAgent::HasPath() const {
    return IsActiveAndEnabled() && Engine::System<NavWorld>().HasPath(*this);
}
bool NavMeshAgent::PathPending() const {
    return IsActiveAndEnabled() && Engine::System<NavWorld>().PathPending(*this);
}
float NavMeshAgent::RemainingDistance() const {
    return IsActiveAndEnabled() ? Engine::System<NavWorld>().RemainingDistance(*this) : 0.f;
}
Vector3 NavMeshAgent::Velocity() const {
    return IsActiveAndEnabled() ? Engine::System<NavWorld>().Velocity(*this) : Vec3::zero;
}
bool NavMeshAgent::IsOnNavMesh() const {
    return crowdIndex_ >= 0 || link_.valid;
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (IsActiveAndEnabled()) Engine::System<NavWorld>().CompleteOffMeshLink(*this);
}

void NavMeshAgent::OnEnable() {
    Engine::System<NavWorld>().AddAgent(*this);
}
void NavMeshAgent::OnDisable() {
    // FindSystem may return null, in which case there is no crowd left to leave.
    if (auto* world = Engine::FindSystem<NavWorld>()) world->RemoveAgent(*this);
}

}  // namespace engine
