/*
 * Hosts coroutines from launch to destruction. Start takes over a coroutine and runs it to its
 * first wait; BeginWait records the wait and queues the state, and the stage calls resume those
 * that are due in start order. routines_ owns the states while the queues hold raw pointers into
 * them. Ending or stopping a routine therefore only marks it finished, and Compact removes the
 * state and destroys the frame once no routine is on the stack.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

// ---- the routine type ----

bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state && !state->finished;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();  // never started
}

void Routine::promise_type::FinalAwaiter::await_suspend(Handle handle) noexcept {
    RoutineState* state = handle.promise().state;
    // The frame stays suspended here until Compact or Clear destroys it. OnFinished may resume a
    // waiting parent from within this call.
    if (Engine* engine = Engine::TryCurrent(); engine && state) engine->Routines().OnFinished(*state);
}

// Returning normally sends the coroutine to its final suspend point, so a routine that throws
// counts as ended and a parent waiting on it goes on.
void Routine::promise_type::unhandled_exception() {
    std::string where = "routine";
    if (state) {
        if (Object* host = Object::Resolve(state->host)) where = ObjectCallName(*host, "routine");
    }
    try {
        throw;
    } catch (const std::exception& e) {
        LogCallbackException(where, e.what());
    } catch (...) {
        LogCallbackException(where, "unknown exception");
    }
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineState* parentState = parent.promise().state;
    if (parentState->finished) {  // stopped while running: halt here, start nothing
        child.destroy();
        child = {};
        // Staying suspended leaves the finished parent's frame for Compact to destroy.
        return true;
    }
    auto childState = Engine::Current().Routines().StartChild(*parentState, std::exchange(child, {}));
    // OnFinished did not resume the parent in this case, because its wait is not set to Child
    // until below.
    if (childState->finished) return false;  // ran to its end at once: go on without waiting
    parentState->wait = WaitKind::Child;
    parentState->child = childState;
    return true;
}

void BeginWait(Routine::Handle routine, WaitKind kind, double seconds, std::function<bool()> predicate) {
    RoutineState& state = *routine.promise().state;
    Engine& engine = Engine::Current();
    const TimeState& time = engine.TimeData();
    state.wait = kind;
    // Ready compares against this frame, which is what makes even a zero-second wait last until a
    // later one.
    state.sinceFrame = time.frameCount;
    if (predicate) state.predicate = std::move(predicate);
    // At time 10, a wait of 0.5 is due once time reaches 10.5.
    if (kind == WaitKind::GameTime) state.until = time.time + seconds;
    if (kind == WaitKind::RealTime) state.until = time.unscaledTime + seconds;
    engine.Routines().Queue(state);
}

void WaitForRoutine::await_suspend(Routine::Handle h) const {
    // Captures a copy of the handle, so the variable it came from is not read again after the wait
    // has begun.
    BeginWait(h, WaitKind::Until, 0, [target = *routine] { return !target.IsRunning(); });
}

// ---- the scheduler ----

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

std::shared_ptr<RoutineState> RoutineScheduler::Launch(ObjectHandle host, Routine::Handle handle,
                                                       std::weak_ptr<RoutineState> parent) {
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->host = host;
    state->startOrder = nextStartOrder_++;
    state->parent = std::move(parent);
    handle.promise().state = state.get();
    // Registered and counted before the first Resume, since the body may end, or stop its own
    // host's routines, during that run.
    routines_.push_back(state);
    if (auto* b = static_cast<Behaviour*>(Object::Resolve(host))) ++b->routineCount_;
    Resume(*state);
    return state;
}

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine) {
    // Ownership leaves the Routine here, so the rejection path below has to destroy the frame
    // itself.
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    if (!host.gameObject().IsLive() || !host.gameObject().ActiveInHierarchy() || host.IsBeingDestroyed()) {
        Log::Error("Can't start a routine on " + host.DebugName() + ": its object is inactive or destroyed");
        handle.destroy();
        return {};
    }
    return RoutineHandle(Launch(host.Handle(), handle, {}));
}

std::shared_ptr<RoutineState> RoutineScheduler::StartChild(RoutineState& parent, Routine::Handle child) {
    return Launch(parent.host, child, parent.shared_from_this());
}

void RoutineScheduler::Resume(RoutineState& state) {
    // Resuming a coroutine that is not suspended is undefined behaviour, so a running one is left
    // alone.
    if (state.finished || state.running) return;
    // The old wait must be cleared before resuming, because the body records its next one inside
    // resume().
    state.wait = WaitKind::None;
    if (state.predicate) state.predicate = nullptr;
    state.running = true;
    // A counter rather than a flag, since a routine can start or resume another while it runs.
    ++busy_;
    state.handle.resume();
    --busy_;
    state.running = false;
}

void RoutineScheduler::Queue(RoutineState& state) {
    Stage stage = FrameStage;
    switch (state.wait) {
        case WaitKind::None:
        case WaitKind::Child:
            return;  // a child's end resumes its parent
        case WaitKind::FixedStep:
            stage = FixedStepStage;
            break;
        case WaitKind::EndOfFrame:
            stage = EndOfFrameStage;
            break;
        default:
            break;
    }
    WaitQueue& queue = queues_[stage];
    // Appending is cheap and sorting is put off until the walk: with 4 and 7 queued, adding 5
    // finds 7 at the back and marks the queue unsorted.
    if (!queue.waiting.empty() && queue.waiting.back().startOrder > state.startOrder) queue.inOrder = false;
    queue.waiting.push_back({state.startOrder, &state});
}

void RoutineScheduler::OnFinished(RoutineState& state) {
    if (state.finished) return;  // stopped while it ran on to its end
    state.finished = true;
    anyFinished_ = true;
    if (auto* b = static_cast<Behaviour*>(Object::Resolve(state.host))) --b->routineCount_;
    auto parent = state.parent.lock();
    // The parent goes on only if it is still waiting for this very child. A child that ends during
    // its first run finds no such wait.
    if (parent && !parent->finished && parent->wait == WaitKind::Child &&
        parent->child.lock().get() == &state) {
        Resume(*parent);
    }
}

// Marks the state and its chain of children but destroys nothing, because the routine being
// stopped may be the one calling.
void RoutineScheduler::StopState(RoutineState& state) {
    if (state.finished) return;
    state.finished = true;
    anyFinished_ = true;
    if (auto* b = static_cast<Behaviour*>(Object::Resolve(state.host))) --b->routineCount_;
    if (auto child = state.child.lock()) StopState(*child);
    // A stopped child counts as ended: its parent goes on at the next routine stage.
    if (auto parent = state.parent.lock(); parent && parent->wait == WaitKind::Child) {
        parent->wait = WaitKind::NextFrame;
        // Lower than any real frame count, so the parent can go on within the current frame if its
        // stage is still to come.
        parent->sinceFrame = -1;
        Queue(*parent);
    }
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
    if (auto state = routine.state_.lock()) StopState(*state);
    Compact();
}

void RoutineScheduler::StopAll(const Behaviour& host) {
    // The per-host count spares a search through all routines when the host has none.
    if (host.routineCount_ <= 0) return;
    ObjectHandle handle = host.Handle();
    for (auto& state : routines_) {
        if (state->host == handle && !state->finished) StopState(*state);
    }
    Compact();
}

void RoutineScheduler::Clear() {
    for (auto& state : routines_) {
        if (!state->finished) StopState(*state);
    }
    for (auto& state : routines_) {
        // Only a suspended coroutine may be destroyed, so a running one is passed over.
        if (state->handle && !state->running) {
            state->handle.destroy();
            state->handle = {};
        }
    }
    routines_.clear();
    for (WaitQueue& queue : queues_)
        queue = {};
}

bool RoutineScheduler::Ready(RoutineState& state, const TimeState& time) const {
    const int frame = time.frameCount;
    switch (state.wait) {
        // Reaching the matching stage is the whole condition for these two.
        case WaitKind::EndOfFrame:
        case WaitKind::FixedStep:
            return true;
        case WaitKind::NextFrame:
            return frame > state.sinceFrame;
        case WaitKind::GameTime:
            return frame > state.sinceFrame && time.time >= state.until;
        case WaitKind::RealTime:
            return frame > state.sinceFrame && time.unscaledTime >= state.until;
        case WaitKind::Until:
        case WaitKind::While: {
            // Not evaluated in the frame the wait began.
            if (frame <= state.sinceFrame) return false;
            bool holds = false;
            Object* host = Object::Resolve(state.host);
            bool ok = host ? Guarded(*host, "routine wait", [&] { holds = state.predicate(); })
                           : Guarded("routine wait", [&] { holds = state.predicate(); });
            // A predicate whose guarded call fails counts as not ready and is tried again on the
            // next walk.
            if (!ok) return false;
            return state.wait == WaitKind::Until ? holds : !holds;
        }
        default:
            return false;
    }
}

// Walks one queue, resuming what is due and keeping the rest. resuming_ is shared by all stages,
// so a stage must not be run from inside a routine.
void RoutineScheduler::ResumeQueue(WaitQueue& queue) {
    if (queue.waiting.empty()) return;
    const TimeState& time = Engine::Current().TimeData();
    InStartOrder(queue);
    // Waits begun during the walk go into the emptied queue; they are not due in this one.
    resuming_.swap(queue.waiting);
    // Holds off Compact during the walk: a resumed body may call Stop, and freeing states then
    // would leave dangling pointers in resuming_.
    ++busy_;
    size_t stillWaiting = 0;
    for (size_t i = 0; i < resuming_.size(); ++i) {
        RoutineState& state = *resuming_[i].state;
        if (state.finished) continue;
        // A routine whose host is gone is stopped here, at its next turn, instead of being
        // resumed.
        if (!Object::Resolve(state.host)) {
            StopState(state);
            continue;
        }
        if (Ready(state, time))
            Resume(state);
        else
            resuming_[stillWaiting++] = resuming_[i];
    }
    --busy_;
    // Entries not yet due were moved to the front in order: if only the second and fourth of five
    // still wait, they now fill slots 0 and 1.
    resuming_.resize(stillWaiting);
    if (!resuming_.empty()) {
        // New waits may have arrived out of order, and the merge below needs both lists sorted.
        InStartOrder(queue);
        if (queue.waiting.empty()) {
            queue.waiting.swap(resuming_);
        } else {
            std::vector<QueuedRoutine> merged;
            merged.reserve(resuming_.size() + queue.waiting.size());
            std::merge(resuming_.begin(), resuming_.end(), queue.waiting.begin(), queue.waiting.end(),
                       std::back_inserter(merged), EarlierStart);
            queue.waiting.swap(merged);
        }
    }
    // Must be empty before the next walk swaps it in; clear() also keeps its capacity for reuse.
    resuming_.clear();
    Compact();
}

void RoutineScheduler::InStartOrder(WaitQueue& queue) {
    if (queue.inOrder) return;
    std::sort(queue.waiting.begin(), queue.waiting.end(), EarlierStart);
    queue.inOrder = true;
}

void RoutineScheduler::ResumeFrame() {
    ResumeQueue(queues_[FrameStage]);
}

void RoutineScheduler::ResumeFixedStep() {
    ResumeQueue(queues_[FixedStepStage]);
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeQueue(queues_[EndOfFrameStage]);
}

void RoutineScheduler::Compact() {
    // Not while a routine is on the stack or a queue is walked.
    if (busy_ > 0 || !anyFinished_) return;
    anyFinished_ = false;
    const auto finished = [](const QueuedRoutine& queued) { return queued.state->finished; };
    // The queues go first: their test reads the state through a raw pointer, which erasing from
    // routines_ may free.
    for (WaitQueue& queue : queues_)
        std::erase_if(queue.waiting, finished);
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& state) {
        if (!state->finished) return false;
        if (state->handle) state->handle.destroy();
        state->handle = {};
        return true;
    });
}

// Finished states can linger until Compact runs, so they are filtered out here.
size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace engine
