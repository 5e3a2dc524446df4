#pragma once
// The running state of one tween: options, callbacks and the clock that drives it through
// its delay, its loops and its end. A kind of tween derives from it and writes its value in
// Apply(); the handles (Tween, Sequence) and the factories (Tweens.h) are the public face.
//
// A shortcut for another property wraps Tweens::To (see Tweens.h); a new kind of motion
// derives from this class, writes its value in Apply() and is started with Tweens::Start.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop from the start to the end
    Yoyo,         // every other loop from the end back to the start
    Incremental,  // every loop goes on from where the last one ended
};

enum class TweenUpdate {
    GameTime,     // scaled game time: stands still at time scale 0
    Unscaled,     // real time: runs while the game is paused
    PhysicsStep,  // advanced in each physics step by the step length
};

// What a tween seldom reads: its id and the callbacks of its loop ends, start and end. Kept
// out of TweenCore so that the state an update reads lies in a few cache lines next to the
// kind's own data: with many tweens, that footprint decides whether an update stays in cache.
struct TweenExtras {
    std::string id;
    ObjectHandle objectId;
    EaseFunction customEase;
    std::function<void()> onStepComplete, onStart, onComplete, onKill;
    std::function<void(int)> onWaypointChange;
};

class TweenCore {
    // The clock, first in memory with the options read every frame.
    double elapsed_ = 0;
    double loopsPerSecond_ = 0;  // 1 / duration, worked out at the start: a division per frame shows
    EaseCurve curve_ = EaseCurveOf(DefaultEase);
    int completedLoops_ = 0;
    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool completed_ = false;
    bool inSequence_ = false;
    bool doneInSequence_ = false;
    bool customEased_ = false;  // extras_ holds a custom ease

public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Options; set them before the tween starts. Those read every frame come first, next
    // to the clock above, so that an update touches few cache lines.
    float delay = 0;     // seconds before the start, once
    float duration = 0;  // seconds of one loop (units per second when speedBased)
    int loops = 1;       // -1: endless
    LoopType loopType = LoopType::Restart;
    TweenUpdate update = TweenUpdate::GameTime;
    bool speedBased = false;
    bool relative = false;  // the end value is an offset from the start value
    ObjectHandle target;    // a destroyed target ends the tween without any callback
    std::function<void()> onUpdate;

    // Made on first use: most tweens never set any of it.
    TweenExtras& Extras() {
        if (!extras_) extras_ = std::make_unique<TweenExtras>();
        return *extras_;
    }
    const TweenExtras* FindExtras() const { return extras_.get(); }

    // The ease's curve is picked here, once, rather than among all eases every frame.
    void SetEase(Ease ease) {
        curve_ = EaseCurveOf(ease);
        customEased_ = false;
        if (extras_) extras_->customEase = nullptr;
    }
    // A custom ease (an authored curve) wins over the chosen one while it is set.
    void SetEase(EaseFunction ease) {
        customEased_ = static_cast<bool>(ease);
        Extras().customEase = std::move(ease);
    }

    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_; }
    bool IsCompleted() const { return completed_; }
    bool HasStarted() const { return started_; }
    bool InSequence() const { return inSequence_; }
    // Seconds of all loops after the delay; endless tweens count one loop.
    double FullDuration() const { return static_cast<double>(duration) * (loops < 0 ? 1 : loops); }
    bool TargetGone() const;

    void SetPlaying(bool playing) { playing_ = playing; }
    // Moves the clock by dt seconds (top level only).
    void Advance(double dt);
    // Jumps to the end of the last loop (of the current one when endless), runs the
    // completion callbacks and kills the tween.
    void Complete();
    // Stops where it is; runs onKill, never onComplete.
    void Kill() { End(true); }
    // Stops where it is; without onKill when the target is gone and nothing may be called.
    void End(bool runOnKill);
    // Back to the start of the delay, playing; values captured at the start are kept.
    void Restart();

    // Inside a sequence: shows the state at seconds since the child's place in it.
    void SeekInSequence(double local);
    void RewindInSequence();
    void MarkInSequence() { inSequence_ = true; }

protected:
    // Reads the start values (called once, when the delay has passed).
    virtual void Startup() {}
    // The distance that a speed-based tween covers (units of the value).
    virtual float SpeedDistance() const { return 0; }
    // Writes the value for eased progress e of loop `loop` (backwards on yoyo returns).
    // target: the live target, looked up once for this update (null when there is none).
    virtual void Apply(float eased, int loop, bool backwards, Object* target) = 0;
    // After the tween has ended; quietly when its target was destroyed.
    virtual void Ended(bool /*quietly*/) {}

    // Full loops already done before `loop` that an incremental tween carries on from.
    int Increments(int loop) const { return loopType == LoopType::Incremental ? loop : 0; }
    // Runs a callback inside the exception boundary, naming the target when there is one.
    void Fire(const std::function<void()>& callback, const char* name) {
        if (callback) FireNow(callback, name);
    }
    void Fire(std::function<void()> TweenExtras::*callback, const char* name) {
        if (extras_) Fire(extras_.get()->*callback, name);
    }

private:
    std::unique_ptr<TweenExtras> extras_;

    void FireNow(const std::function<void()>& callback, const char* name);
    // Looks the target up once for an update; false when it has been destroyed.
    bool LookUpTarget(Object*& liveTarget) const {
        liveTarget = Object::Resolve(target);
        return liveTarget || target.index == 0;
    }
    void Start();
    void ApplyAt(int loop, float progress, Object* liveTarget);
    // Shows position seconds after the delay; true once the last loop has ended.
    bool Render(double position, Object* liveTarget);
    // Render's frames that end, begin or go back over loops.
    bool RenderAcrossLoops(double position, Object* liveTarget);
    void Finish();
};

}  // namespace engine
