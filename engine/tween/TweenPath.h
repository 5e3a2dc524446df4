#pragma once
// The geometry of a path through waypoints in 3D: straight segments, or a Catmull-Rom curve
// through every waypoint sampled `resolution` times a segment. Positions are looked up by
// distance along the path, so a tween along it keeps a steady speed.
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

class TweenPath {
public:
    // closed: the path returns to its first waypoint. resolution: >= 1, curves only.
    TweenPath(std::vector<Vector3> waypoints, PathType type, int resolution, bool closed);

    float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    // distance in [0, Length()].
    Vector3 PointAt(float distance) const;
    // Distance along the path of each waypoint; a closed path ends with the first again.
    const std::vector<float>& WaypointDistances() const { return waypointDistances_; }
    int WaypointCount() const { return static_cast<int>(waypoints_.size()); }

private:
    Vector3 Curve(int segment, float t) const;
    Vector3 Waypoint(int index) const;

    std::vector<Vector3> waypoints_;
    bool closed_;
    std::vector<Vector3> samples_;
    std::vector<float> lengths_;  // along the path at each sample
    std::vector<float> waypointDistances_;
};

}  // namespace engine
