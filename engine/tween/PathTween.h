#pragma once
// A move along a path through waypoints at a steady speed. The value is put on the first
// waypoint when the tween starts; OnWaypointChange reports each waypoint reached, from
// index 0 at the start (going back on yoyo returns, the closing point of a closed path as 0).
#include <vector>

#include "engine/tween/TransformChannels.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPath.h"

namespace engine {

struct PathOptions {
    PathType type = PathType::Linear;
    int resolution = 10;  // samples a curved segment, >= 1
    bool closed = false;
};

class PathTween final : public TweenCore {
public:
    PathTween(TransformChannel position, std::vector<Vector3> waypoints, float seconds, PathOptions options);

private:
    float SpeedDistance() const override { return path_.Length(); }
    void Apply(float eased, int loop, bool backwards, Object* liveTarget) override;
    int Reached(float distance, bool backwards) const;
    // Reports the waypoints passed on the way to reached, a new one.
    void Announce(int reached, bool backwards);

    TransformChannel position_;
    TweenPath path_;
    Vector3 loopOffset_;  // from the first waypoint to the last: incremental loops go on by it
    int closingIndex_;    // index of the closing point of a closed path, else -1
    int current_ = -1;
};

}  // namespace engine
