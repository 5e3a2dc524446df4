#pragma once
// A piece of work that finishes on a later frame (scene load, resource load, web request):
// requesting -> in progress -> done (succeeded or failed). Await it in a routine with
// `co_await *operation`.
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    float Progress() const { return progress_; }  // [0, 1]
    bool IsDone() const { return done_; }
    bool Succeeded() const { return done_ && succeeded_; }

    // Called once done: at once when already done, else when it finishes.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // Producers only.
    void SetProgress(float progress);
    void Complete(bool succeeded);

    // Holds only a pointer, so that the co_await expression stays trivially destructible;
    // the wait keeps the operation alive from its start.
    struct Awaiter {
        const AsyncOperation* operation;
        bool await_ready() const { return operation->IsDone(); }
        void await_suspend(Routine::Handle h) const {
            BeginWait(h, WaitKind::Until, 0,
                      [self = operation->shared_from_this()] { return self->IsDone(); });
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{this}; }

private:
    float progress_ = 0;
    bool done_ = false;
    bool succeeded_ = false;
    Event<AsyncOperation&> completed_;
};

}  // namespace engine
