#pragma once
// Runs the engine's routines in the order they were started, at the frame stages their
// waits name. Owned by the Engine.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
struct TimeState;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::Handle handle;
    ObjectHandle host;
    uint64_t startOrder = 0;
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
    // Puts a routine whose wait was just set in the queue of the stage that checks it.
    void Queue(RoutineState& state);

private:
    struct QueuedRoutine {
        uint64_t startOrder;
        RoutineState* state;  // owned by routines_; taken off the queues before it is freed
    };
    // The routines waiting for one stage, in start order so that they resume in it.
    struct WaitQueue {
        std::vector<QueuedRoutine> waiting;
        bool inOrder = true;  // false once a routine started earlier was queued behind a later one
    };
    enum Stage { FrameStage, FixedStepStage, EndOfFrameStage, StageCount };

    static bool EarlierStart(const QueuedRoutine& a, const QueuedRoutine& b) {
        return a.startOrder < b.startOrder;
    }
    static void InStartOrder(WaitQueue& queue);
    std::shared_ptr<RoutineState> Launch(ObjectHandle host, Routine::Handle handle,
                                         std::weak_ptr<RoutineState> parent);
    void StopState(RoutineState& state);
    bool Ready(RoutineState& state, const TimeState& time) const;
    void ResumeQueue(WaitQueue& queue);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> routines_;  // owns every state, in start order
    WaitQueue queues_[StageCount];
    std::vector<QueuedRoutine> resuming_;  // the queue being walked
    uint64_t nextStartOrder_ = 0;
    bool anyFinished_ = false;  // something for Compact to take off
    int busy_ = 0;              // > 0 while routines run or a queue is walked
};

}  // namespace engine
