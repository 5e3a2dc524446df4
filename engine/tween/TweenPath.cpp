/*
 * Walks the waypoints once, in the constructor, and keeps points along the way with the distance
 * travelled at each. A lookup then searches those distances and blends the two points around the
 * hit. Both lists grow together, so one index means the same spot in either.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

TweenPath::TweenPath(std::vector<Vector3> waypoints, PathType type, int resolution, bool closed)
    : waypoints_(std::move(waypoints)), closed_(closed) {
    if (waypoints_.empty()) return;
    // A closed path has one more segment, back to the first waypoint: 4 waypoints give 4 segments
    // closed and 3 open.
    const int segments = static_cast<int>(waypoints_.size()) - (closed_ ? 0 : 1);
    const int steps = type == PathType::Linear ? 1 : std::max(resolution, 1);
    samples_.push_back(waypoints_[0]);
    lengths_.push_back(0);
    waypointDistances_.push_back(0);
    for (int s = 0; s < segments; ++s) {
        for (int i = 1; i <= steps; ++i) {
            const Vector3 p =
                type == PathType::Linear ? Waypoint(s + 1) : Curve(s, static_cast<float>(i) / steps);
            // Measured before p is stored, while samples_.back() is still the previous point.
            lengths_.push_back(lengths_.back() + Vec3::Distance(samples_.back(), p));
            samples_.push_back(p);
        }
        waypointDistances_.push_back(lengths_.back());
    }
}

Vector3 TweenPath::Waypoint(int index) const {
    const int count = static_cast<int>(waypoints_.size());
    // The second % brings negative indices into range: with 4 waypoints, -1 becomes 3.
    if (closed_) return waypoints_[((index % count) + count) % count];
    // Open ends repeat the end waypoint, so Curve has its four points there too.
    return waypoints_[std::clamp(index, 0, count - 1)];
}

Vector3 TweenPath::Curve(int segment, float t) const {
    const Vector3 p0 = Waypoint(segment - 1), p1 = Waypoint(segment), p2 = Waypoint(segment + 1),
                  p3 = Waypoint(segment + 2);
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 TweenPath::PointAt(float distance) const {
    if (samples_.empty()) return Vector3(0);
    if (distance <= 0 || samples_.size() == 1) return samples_.front();
    if (distance >= lengths_.back()) return samples_.back();
    // The checks above keep i between 1 and the last index. For lengths 0, 2, 5 and distance 3, i
    // is 2 and t is 1/3.
    const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    const size_t i = static_cast<size_t>(it - lengths_.begin());
    const float span = lengths_[i] - lengths_[i - 1];
    const float t = span > 0 ? (distance - lengths_[i - 1]) / span : 0;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * t;
}

}  // namespace engine
