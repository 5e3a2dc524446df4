/*
 * Wraps the navigation world's sampling, path and ray queries. Points are first snapped to the
 * mesh, and a failed snap travels on as an infinite point that callers test with IsNoHit. Path
 * lengths are built on GetPath, so a missing path looks like length 0. GetMovablePoints produces
 * candidate points around a position, in the form that GetFurthestInNav takes to choose a
 * destination.
 */
#include "modules/zem/Common/NavmeshExtension.h"

#include <limits>

#include "engine/core/Quaternion.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavWorld.h"
#include "modules/zem/Common/Vector3Extension.h"

namespace ZemExtension::NavmeshExtension {

namespace {
constexpr int SampleMask = 1;
// How far from the wished end point GetMovablePoint may look for mesh.
constexpr float MovableSampleRadius = 20;

engine::Vector3 NoHit() {
    const float inf = std::numeric_limits<float>::infinity();
    return {inf, inf, inf};
}
}  // namespace

bool IsNoHit(engine::Vector3 point) {
    // Written as a negated <= so that a NaN magnitude also counts as no hit.
    return !(engine::Vec3::Magnitude(point) <= NoHitMagnitude);
}

engine::Vector3 SamplePosition(engine::Vector3 position, float distance) {
    engine::NavMeshHit hit;
    if (!engine::Engine::System<engine::NavWorld>().SamplePosition(position, hit, distance, SampleMask))
        return NoHit();
    return hit.position;
}

std::vector<engine::Vector3> GetPath(engine::Vector3 point, engine::Vector3 target, float sampleDistance) {
    const engine::Vector3 from = SamplePosition(point, sampleDistance);
    const engine::Vector3 to = SamplePosition(target, sampleDistance);
    if (IsNoHit(from) || IsNoHit(to)) return {};
    engine::NavMeshPath path;
    // The path status is not checked here; HasPath is stricter and accepts complete paths only.
    if (!engine::Engine::System<engine::NavWorld>().CalculatePath(from, to, engine::NavAreas::kAll, path))
        return {};
    return path.corners;
}

float TotalNavmeshPathMagnitude(engine::Vector3 target, engine::Vector3 destination, float sampleDistance) {
    return Vector3Extension::TotalDistance(GetPath(target, destination, sampleDistance));
}

// Both positions are passed on without sampling, unlike in GetPath.
bool HasPath(engine::Vector3 position, engine::Vector3 target) {
    engine::NavMeshPath path;
    return engine::Engine::System<engine::NavWorld>().CalculatePath(position, target, engine::NavAreas::kAll,
                                                                    path) &&
           path.status == engine::NavMeshPathStatus::PathComplete;
}

engine::Vector3 GetMovablePoint(engine::Vector3 position, engine::Vector3 direction, float maxDistance) {
    const engine::Vector3 unit = engine::Vec3::Normalized(direction);
    // The sampled point may lie off the straight line or beyond maxDistance, since the search
    // covers a radius around the end point.
    const engine::Vector3 sampled = SamplePosition(position + unit * maxDistance, MovableSampleRadius);
    // The infinite point must not reach the ray query, so it is returned as is.
    if (IsNoHit(sampled)) return sampled;
    engine::NavMeshHit edge;
    if (engine::Engine::System<engine::NavWorld>().Raycast(position, sampled, edge, engine::NavAreas::kAll))
        return edge.position;
    return sampled;
}

std::vector<engine::Vector3> GetMovablePoints(engine::Vector3 position, float /*height*/, int numRay,
                                              float range) {
    std::vector<engine::Vector3> points{GetMovablePoint(position, engine::Vec3::forward, range)};
    for (int i = 1; i <= numRay; ++i) {
        // With numRay 4 the step is 45 degrees and the result has 1 + 2 * 4 = 9 points; the last
        // pair, -180 and 180, both face backward. With numRay 0 the loop never runs, so nothing is
        // divided by zero.
        const float angle = 180.0f / numRay * i;
        for (float signedAngle : {-angle, angle}) {
            const engine::Vector3 direction =
                engine::Quat::AngleAxis(signedAngle, engine::Vec3::up) * engine::Vec3::forward;
            points.push_back(GetMovablePoint(position, direction, range));
        }
    }
    return points;
}

engine::Vector3 GetFurthestInNav(const std::vector<engine::Vector3>& points, engine::Vector3 target,
                                 float sampleDistance) {
    engine::Vector3 best = engine::Vec3::zero;
    // Starting below zero lets a point with path length 0 win when nothing better exists.
    float bestLength = -1;
    for (const engine::Vector3& point : points) {
        // A point off the mesh must never become a destination.
        if (IsNoHit(point)) continue;
        const float length = TotalNavmeshPathMagnitude(target, point, sampleDistance);
        if (length > bestLength) {
            best = point;
            bestLength = length;
        }
    }
    return best;
}

}  // namespace ZemExtension::NavmeshExtension
