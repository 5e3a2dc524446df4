#pragma once
// Runs the engine's routines in the order they were started, at the frame stages their
// waits name. Owned by the Engine.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::Handle handle;
    ObjectHandle host;
    WaitKind wait = WaitKind::None;
    double until = 0;
    int sinceFrame = 0;
    std::function<bool()> predicate;
    std::weak_ptr<RoutineState> parent;
    std::weak_ptr<RoutineState> child;
    bool running = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // An inactive or destroyed host starts nothing (logged).
    RoutineHandle Start(Behaviour& host, Routine routine);
    void Stop(const RoutineHandle& routine);
    void StopAll(const Behaviour& host);
    // Stops everything at once (engine shutdown).
    void Clear();

    void ResumeFrame();
    void ResumeFixedStep();
    void ResumeEndOfFrame();
    size_t RunningCount() const;

    // Internal: used by the routine type and its waits.
    std::shared_ptr<RoutineState> StartChild(RoutineState& parent, Routine::Handle child);
    void Resume(RoutineState& state);
    void OnFinished(RoutineState& state);

private:
    std::shared_ptr<RoutineState> Launch(ObjectHandle host, Routine::Handle handle);
    void StopState(RoutineState& state);
    bool Ready(RoutineState& state, int frame) const;
    void ResumeWhere(bool (*matches)(WaitKind));
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> routines_;
    int busy_ = 0;  // > 0 while routines run or the list is walked
};

}  // namespace engine
