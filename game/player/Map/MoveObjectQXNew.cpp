/*
 * Waits out the delay, copies the points into a fixed path and lets an endless tween move the
 * object along it. The tween reports each waypoint to OnWaypoint, which picks the facing that
 * Update then turns towards every frame. The path and the direction flag are shared between these
 * steps, so Move stops both the tween and the routine before starting over.
 */
#include "game/player/Map/MoveObjectQXNew.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

void MoveObjectQXNew::Start() {
    Move();
}

void MoveObjectQXNew::Move() {
    // Two endless tweens on one object would fight over its position.
    tween.Kill();
    // A routine still in its delay has no tween to kill yet; left running, it would start a second
    // one later.
    StopRoutine(moving_);
    moving_ = StartRoutine(IEMove());
}

engine::Routine MoveObjectQXNew::IEMove() {
    co_await engine::WaitForSeconds{timeDelay};
    // Points are read once, after the delay; moving them afterwards does not change the path.
    path_ = BuildPath();
    if (path_.size() < 2) {
        engine::Log::Warning("MoveObjectQXNew: " + gameObject().Name() +
                             " needs at least two points to move along");
        co_return;
    }
    tempDir = false;
    transform().SetPosition(path_.front());
    tween = engine::Tweens::Path(transform(), path_, timeMove)
                .SetSpeedBased(baseSpeed)
                .SetEase(ease)
                .SetLoops(-1, loopType)
                .OnWaypointChange([this](int index) { OnWaypoint(index); });
}

std::vector<engine::Vector3> MoveObjectQXNew::BuildPath() const {
    std::vector<engine::Vector3> positions;
    for (const engine::Ref<engine::Transform>& point : points) {
        if (const engine::Transform* t = point.Get()) positions.push_back(t->Position());
    }
    if (positions.size() < 2) return positions;
    // Closing comes before reversing: A, B, C becomes A, B, C, A and then A, C, B, A, so the loop
    // still starts and ends at A.
    if (closedPath) positions.push_back(positions.front());
    if (reversePath) std::reverse(positions.begin(), positions.end());
    return positions;
}

void MoveObjectQXNew::OnWaypoint(int index) {
    if (lookAtTarget) {
        const int last = static_cast<int>(path_.size()) - 1;
        // With three points on a yoyo path, indices 0, 1, 2, 1, 0 face points 1, 2, 1, 0, 1: the
        // flag flips at each end.
        if (index == last) tempDir = true;
        if (index == 0) tempDir = false;
        // Kept on the path: the ends turn about instead of reading past it.
        const int next = std::clamp(tempDir ? index - 1 : index + 1, 0, last);
        targetQ = GetLookRotation(path_[index], path_[next]);
    }
    if (useDebug) engine::Log::Info("Index: " + std::to_string(index));
}

engine::Quaternion MoveObjectQXNew::GetLookRotation(engine::Vector3 start, engine::Vector3 target) {
    engine::Vector3 flat = target - start;
    flat.y = 0;
    return engine::Quat::LookRotation(flat);
}

void MoveObjectQXNew::Update() {
    if (!lookAtTarget) return;
    // Covers a share of the remaining turn: a speed of 5 over a 0.02 second frame closes a tenth
    // of it, so the turn slows as it nears the target.
    transform().SetRotation(
        engine::Quat::Lerp(transform().Rotation(), targetQ, rotationSpeed * engine::Time::DeltaTime()));
}

void MoveObjectQXNew::OnDestroy() {
    // The tween's waypoint callback captures this object, so it must not outlive it.
    tween.Kill();
}
