#pragma once
// Routines: C++20 coroutines hosted by a Behaviour.
//
//   Routine IEOpen() { co_await WaitForSeconds(1); door.Open(); }
//   StartRoutine(IEOpen());
//
// Starting runs the body at once up to its first wait. A routine stops when its host is
// destroyed or its object becomes inactive; disabling the host alone does not stop it.
// Awaiting another Routine runs it as a child and continues when it ends.
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

struct RoutineState;

// Names one started routine; reads as not running once it ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    std::weak_ptr<RoutineState> state_;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(Handle handle) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

enum class WaitKind { None, NextFrame, GameTime, RealTime, Until, While, EndOfFrame, FixedStep, Child };

// Records what the suspended routine waits for; used by the wait types below.
void BeginWait(Routine::Handle routine, WaitKind kind, double seconds = 0,
               std::function<bool()> predicate = {});

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { BeginWait(h, WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};

// Game seconds: scaled, stopped while the time scale is 0. Always at least one frame.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { BeginWait(h, WaitKind::GameTime, seconds); }
    void await_resume() const noexcept {}
};

// Real seconds: unscaled, running while paused. Always at least one frame.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { BeginWait(h, WaitKind::RealTime, seconds); }
    void await_resume() const noexcept {}
};

// GCC 12 destroys the temporaries of a co_await expression twice, so everything built in
// one (the awaiter, a predicate's captures) must be trivially destructible: capture
// pointers, references, numbers and Ref<T> handles, not shared_ptr, strings or functions.
// Awaiters that need to own something build it inside await_suspend instead.
template <class F>
concept CoAwaitSafe = std::is_trivially_destructible_v<F>;

// Continues at once when the predicate already holds, else in the first frame it does.
template <class F>
struct WaitUntil {
    static_assert(CoAwaitSafe<F>,
                  "capture only pointers, references, numbers and Ref<T> in a wait predicate");
    F predicate;
    bool await_ready() { return predicate(); }
    void await_suspend(Routine::Handle h) const { BeginWait(h, WaitKind::Until, 0, predicate); }
    void await_resume() const noexcept {}
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;

template <class F>
struct WaitWhile {
    static_assert(CoAwaitSafe<F>,
                  "capture only pointers, references, numbers and Ref<T> in a wait predicate");
    F predicate;
    bool await_ready() { return !predicate(); }
    void await_suspend(Routine::Handle h) const { BeginWait(h, WaitKind::While, 0, predicate); }
    void await_resume() const noexcept {}
};
template <class F>
WaitWhile(F) -> WaitWhile<F>;

// After drawing, at the end of the current frame.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { BeginWait(h, WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};

// After the next physics step (its hooks, the world step and its contact callbacks).
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { BeginWait(h, WaitKind::FixedStep); }
    void await_resume() const noexcept {}
};

// Until a routine started elsewhere ends or is stopped. The handle must outlive the wait's
// start (a member or a local of the routine).
struct WaitForRoutine {
    const RoutineHandle* routine;
    explicit WaitForRoutine(const RoutineHandle& r) : routine(&r) {}
    bool await_ready() const { return !routine->IsRunning(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
