#pragma once
// Navigation-mesh queries: sampling uses area mask 1, paths every area. A failed sample is
// the "no hit" point, of magnitude above 9999999.
#include <vector>

#include "engine/core/Vector.h"

namespace ZemExtension::NavmeshExtension {

inline constexpr float NoHitMagnitude = 9999999;

// Whether a sampled point is the "no hit" point.
bool IsNoHit(engine::Vector3 point);
engine::Vector3 SamplePosition(engine::Vector3 position, float distance);
// Empty when either end finds no mesh within sampleDistance, or no path joins them.
std::vector<engine::Vector3> GetPath(engine::Vector3 point, engine::Vector3 target, float sampleDistance);
float TotalNavmeshPathMagnitude(engine::Vector3 target, engine::Vector3 destination, float sampleDistance);
// A complete path exists.
bool HasPath(engine::Vector3 position, engine::Vector3 target);
// The reachable point towards direction: the mesh edge when a mesh ray stops before it.
engine::Vector3 GetMovablePoint(engine::Vector3 position, engine::Vector3 direction, float maxDistance);
// Forward, then pairs turned -180/numRay*i and +180/numRay*i about up; height is unused.
std::vector<engine::Vector3> GetMovablePoints(engine::Vector3 position, float height, int numRay,
                                              float range);
// The point with the longest path from target (the first when none has a path); points off
// the mesh never win. Zero when no point is on the mesh.
engine::Vector3 GetFurthestInNav(const std::vector<engine::Vector3>& points, engine::Vector3 target,
                                 float sampleDistance);

// The component whose position has the shortest path from target (no path counts as 0).
template <class T>
T* GetNearestInNav(const std::vector<T*>& components, engine::Vector3 target, float sampleDistance) {
    T* best = nullptr;
    float bestLength = 3.4e38f;
    for (T* c : components) {
        const float length = TotalNavmeshPathMagnitude(target, c->transform().Position(), sampleDistance);
        if (length < bestLength) {
            best = c;
            bestLength = length;
        }
    }
    return best;
}

}  // namespace ZemExtension::NavmeshExtension
