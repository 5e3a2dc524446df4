#pragma once
// Navigation: an engine system that builds the mesh from the enabled surfaces (tiles kept
// in a tile cache so obstacles carve them), answers queries, and moves the agents once a
// frame (animation stage). Tile layers are cached by geometry for the process's lifetime,
// so loading the same level again skips the voxel build.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavTileBuilder.h"

class dtNavMesh;

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
class OffMeshLink;

class NavWorld : public EngineSystem {
public:
    static constexpr FrameStage kStages[] = {FrameStage::Navigation};

    NavWorld();
    ~NavWorld() override;

    void Step(FrameStage stage) override;

    const NavBuildSettings& Settings() const { return settings_; }
    void SetSettings(const NavBuildSettings& settings);
    // Cost per metre in an area (1 by default, at least 1).
    void SetAreaCost(int area, float cost);
    float AreaCost(int area) const;

    // Builds now when surfaces or links changed since the last build.
    void Build();
    // False on a miss (nothing within maxDistance in the mask).
    bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask);
    // False when no path could be started; a partial path still returns true.
    bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
    // True when the straight walk from source stops at an edge before target (hit there).
    bool Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask);

    // For benchmarks that drive Detour directly on the same mesh.
    const dtNavMesh* NativeMesh();

    // Called by the components.
    void SurfacesChanged();
    void LinkActivationChanged(OffMeshLink& link);
    void AddLink(OffMeshLink& link);
    void RemoveLink(OffMeshLink& link);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, Vector3 target);
    bool Warp(NavMeshAgent& agent, Vector3 position);
    void ResetPath(NavMeshAgent& agent);
    void CompleteOffMeshLink(NavMeshAgent& agent);
    bool PathPending(const NavMeshAgent& agent) const;
    bool HasPath(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;
    Vector3 Velocity(const NavMeshAgent& agent) const;

private:
    struct Impl;
    void Rebuild();
    void PlaceAgent(NavMeshAgent& agent, Vector3 position);
    void RemoveFromCrowd(NavMeshAgent& agent);
    void Carve(NavMeshObstacle& obstacle);
    void ApplyLinkFlags();
    void UpdateAgents(float dt);
    void TakeLink(NavMeshAgent& agent, unsigned long long linkPoly, Vector3 start);

    std::unique_ptr<Impl> impl_;
    NavBuildSettings settings_;
    float areaCosts_[NavAreas::kCount];
    bool dirty_ = true;
};

}  // namespace engine
