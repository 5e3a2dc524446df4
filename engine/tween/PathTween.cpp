/*
 * Each update turns eased progress into a distance along the path, places the target there, and
 * compares the waypoint reached with current_, the last one announced. When they differ, Announce
 * walks from one to the other, so waypoints skipped by a long frame are reported too, in order.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float Slack = 1e-4f;  // units: a waypoint counts as reached this close
}

// The waypoints are not moved into path_, because the members after it still read them. A closed
// path ends where it began, so its loops add no offset, and its closing point takes the index
// after the last waypoint: 4 for four waypoints.
PathTween::PathTween(TransformChannel position, std::vector<Vector3> waypoints, float seconds,
                     PathOptions options)
    : position_(position),
      path_(waypoints, options.type, options.resolution, options.closed),
      loopOffset_(waypoints.empty() || options.closed ? Vector3(0) : waypoints.back() - waypoints.front()),
      closingIndex_(options.closed ? static_cast<int>(waypoints.size()) : -1) {
    duration = seconds;
}

void PathTween::Apply(float eased, int loop, bool backwards, Object* liveTarget) {
    if (path_.WaypointCount() == 0) return;
    // Clamping holds an overshooting ease at the end of the path.
    const float distance = std::clamp(eased, 0.0f, 1.0f) * path_.Length();
    position_.Set(path_.PointAt(distance) + loopOffset_ * static_cast<float>(Increments(loop)), liveTarget);
    // Most frames reach no new waypoint.
    if (const int reached = Reached(distance, backwards); reached != current_) Announce(reached, backwards);
}

// Gives the last waypoint passed in the direction of travel. With waypoints at 0, 5 and 10 and a
// distance of 7, going forward gives index 1 and going back gives 2.
int PathTween::Reached(float distance, bool backwards) const {
    const std::vector<float>& at = path_.WaypointDistances();
    const int last = static_cast<int>(at.size()) - 1;
    if (backwards) {
        for (int i = 0; i <= last; ++i) {
            if (at[i] >= distance - Slack) return i;
        }
        return last;
    }
    for (int i = last; i >= 0; --i) {
        if (at[i] <= distance + Slack) return i;
    }
    return 0;
}

void PathTween::Announce(int reached, bool backwards) {
    const int last = static_cast<int>(path_.WaypointDistances().size()) - 1;
    // An index that moved against the direction of travel means a new loop began; a negative
    // current_ means nothing was announced yet. Either way the walk starts from the path's end, so
    // a restart that reaches 1 reports 0 and then 1.
    const bool jumped = current_ < 0 || (backwards ? reached > current_ : reached < current_);
    // A closed path's restart begins where it closed: that waypoint was just reported.
    const bool fromClosing = jumped && closingIndex_ >= 0 && current_ == closingIndex_ && reached == 0;
    int index = jumped ? (backwards ? last : 0) : current_ + (backwards ? -1 : 1);
    if (fromClosing) index = reached;
    const int step = backwards ? -1 : 1;
    current_ = reached;
    for (;; index += step) {
        const TweenExtras* extras = FindExtras();
        if (!(fromClosing && index == 0) && extras && extras->onWaypointChange) {
            const int reported = index == closingIndex_ ? 0 : index;
            Fire([extras, reported] { extras->onWaypointChange(reported); }, "tween OnWaypointChange");
        }
        // A callback may end the tween, and the remaining waypoints then go unreported.
        if (index == reached || !IsActive()) break;
    }
}

}  // namespace engine
