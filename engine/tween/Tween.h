#pragma once
// A handle to a running tween, kept across frames (say `Tween moveTween;`). It reads as
// inactive once the tween has completed or been killed, and every call on it is then a
// no-op, so "kill it if there is one" is just moveTween.Kill().
//
//   Tween t = Tweens::LocalMove(transform(), {0, 2, 0}, 0.5f).SetEase(Ease::InOutSine)
//                 .OnComplete([this] { Land(); });
//   co_await t.WaitForCompletion();
//
// Options are read when the tween starts (after its delay, in the next tween update).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& core) : core_(core) {}

    Tween& SetEase(Ease ease);
    // A custom ease (an authored curve): progress in [0, 1] -> eased progress.
    Tween& SetEase(EaseFunction ease);
    Tween& SetDelay(float seconds);
    // count: number of plays (at least 1), -1 endless.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    Tween& SetId(const Object& id);
    // The tween ends silently when target is destroyed; killable by target.
    Tween& SetTarget(const Object& target);
    Tween& SetUpdate(TweenUpdate update);
    // The duration given is a speed in units (degrees for rotations) per second.
    Tween& SetSpeedBased(bool speedBased = true);
    Tween& SetRelative(bool relative = true);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);  // end of every loop
    Tween& OnComplete(std::function<void()> callback);      // end of the last loop, or Complete()
    Tween& OnKill(std::function<void()> callback);          // whenever it ends, after OnComplete
    // Path tweens: the index of the waypoint just reached (0 when the path starts).
    Tween& OnWaypointChange(std::function<void(int)> callback);

    void Play();
    void Pause();
    void Restart();
    // To the end value, running OnComplete, then killed.
    void Complete();
    // Stops where it is; OnComplete never runs (unless complete is set: then as Complete()).
    void Kill(bool complete = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsCompleted() const;
    // Seconds of one loop (known for speed-based tweens once started).
    float Duration() const;

    // For co_await in a routine: resumes once the tween has completed or is gone. Holds a
    // pointer to this handle, which must outlive the wait's start (a local or a member).
    struct CompletionWait {
        const Tween* tween;
        bool await_ready() const;
        void await_suspend(Routine::Handle h) const;
        void await_resume() const noexcept {}
    };
    CompletionWait WaitForCompletion() const { return CompletionWait{this}; }

    std::shared_ptr<TweenCore> Core() const { return core_.lock(); }

private:
    template <class F>
    Tween& Edit(F&& edit);
    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
