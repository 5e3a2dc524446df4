/*
 * Runs one tween through time. Advance adds the frame time, calls Start once the delay has passed
 * and has Render turn the position into a loop and a progress, which ApplyAt eases and gives to
 * the derived class's Apply; the end of the last loop leads to Finish. A child of a sequence is
 * driven by SeekInSequence instead, and its position may go back. Callbacks may kill the tween,
 * which is why active_ is checked again after several of them.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>

#include "engine/core/Guard.h"

namespace engine {

namespace {
// Sums of frame times fall a hair short of the duration they add up to.
constexpr double EndSlack = 1e-6;
}  // namespace

bool TweenCore::TargetGone() const {
    return target.index != 0 && Object::Resolve(target) == nullptr;
}

void TweenCore::FireNow(const std::function<void()>& callback, const char* name) {
    if (const Object* owner = Object::Resolve(target))
        Guarded(*owner, name, callback);
    else
        Guarded(name, callback);
}

void TweenCore::Start() {
    started_ = true;
    Startup();
    // Until here duration holds the speed: 30 units at 20 per second become 1.5 seconds.
    if (speedBased) {
        const float speed = duration;
        duration = speed > 0 ? SpeedDistance() / speed : 0;
    }
    const double loopLength = duration;
    loopsPerSecond_ = loopLength > 0 ? 1 / loopLength : 0;
    Fire(&TweenExtras::onStart, "tween OnStart");
}

inline void TweenCore::ApplyAt(int loop, float progress, Object* liveTarget) {
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 != 0;
    // Mirrored before easing, so the way back retraces the same curve: loop 1 at progress 0.25
    // shows the value of 0.75.
    const float t = backwards ? 1 - progress : progress;
    Apply(customEased_ ? extras_->customEase(t) : curve_(t), loop, backwards, liveTarget);
}

inline bool TweenCore::Render(double position, Object* liveTarget) {
    // Most frames stay inside the loop that the last one was in: only those are handled here.
    const double perSecond = loopsPerSecond_;
    if (perSecond > 0) {
        // position + EndSlack is never negative, so the cast rounds down.
        const int reached = static_cast<int>((position + EndSlack) * perSecond);
        if (reached == completedLoops_ && (loops < 0 || reached < std::max(loops, 1))) {
            const double inLoop = position * perSecond - completedLoops_;
            ApplyAt(completedLoops_, static_cast<float>(std::clamp(inLoop, 0.0, 1.0)), liveTarget);
            Fire(onUpdate, "tween OnUpdate");
            return false;
        }
    }
    return RenderAcrossLoops(position, liveTarget);
}

bool TweenCore::RenderAcrossLoops(double position, Object* liveTarget) {
    const int lastLoop = loops < 0 ? -1 : std::max(loops, 1) - 1;
    const double loopLength = duration;
    const double perSecond = loopsPerSecond_;
    // A zero-length tween has all its loops behind it at once: with 3 loops, reached is 3. An
    // endless one stays at 0, as it has no last loop to reach.
    int reached = loopLength <= 0 ? (lastLoop < 0 ? 0 : lastLoop + 1)
                                  : static_cast<int>((position + EndSlack) * perSecond);
    if (lastLoop >= 0) reached = std::min(reached, lastLoop + 1);
    if (reached < completedLoops_) {  // rewound inside a sequence
        completedLoops_ = reached;
    }
    // Each loop passed is shown at its end and reported, however long the frame was. With 3 loops
    // of 0.5 seconds and none completed, position 1.2 ends loops 0 and 1, then shows loop 2 at
    // 0.4.
    while (completedLoops_ < reached) {
        ApplyAt(completedLoops_, 1, liveTarget);
        ++completedLoops_;
        // Never true for an endless tween: lastLoop + 1 is 0 there, and the count is at least 1 by
        // now.
        if (completedLoops_ == lastLoop + 1) {
            Fire(onUpdate, "tween OnUpdate");
            Fire(&TweenExtras::onStepComplete, "tween OnStepComplete");
            return true;
        }
        Fire(&TweenExtras::onStepComplete, "tween OnStepComplete");
        if (!active_) return false;
    }
    if (loopLength <= 0) {  // an endless zero-length tween holds its end
        ApplyAt(completedLoops_, 1, liveTarget);
        Fire(onUpdate, "tween OnUpdate");
        return false;
    }
    const double inLoop = position * perSecond - completedLoops_;
    ApplyAt(completedLoops_, static_cast<float>(std::clamp(inLoop, 0.0, 1.0)), liveTarget);
    Fire(onUpdate, "tween OnUpdate");
    return false;
}

void TweenCore::Advance(double dt) {
    if (!active_ || !playing_) return;
    Object* liveTarget;
    if (!LookUpTarget(liveTarget)) {
        End(false);
        return;
    }
    elapsed_ += dt;
    if (!started_) {
        if (elapsed_ + EndSlack < delay) return;
        Start();
        if (!active_) return;
    }
    // The last OnStepComplete may have killed the tween, and then OnComplete must not run.
    if (Render(elapsed_ - delay, liveTarget) && active_) Finish();
}

void TweenCore::Finish() {
    completed_ = true;
    Fire(&TweenExtras::onComplete, "tween OnComplete");
    Kill();
}

void TweenCore::Complete() {
    if (!active_) return;
    Object* liveTarget;
    if (!LookUpTarget(liveTarget)) {
        End(false);
        return;
    }
    if (!started_) Start();
    if (!active_) return;
    // An endless tween ends with the loop it is in. A Yoyo of 2 loops ends with loop 1, which runs
    // backwards, so it lands on the start value.
    const int lastLoop = loops < 0 ? completedLoops_ : std::max(loops, 1) - 1;
    ApplyAt(lastLoop, 1, liveTarget);
    completedLoops_ = lastLoop + 1;
    Fire(onUpdate, "tween OnUpdate");
    Fire(&TweenExtras::onStepComplete, "tween OnStepComplete");
    if (active_) Finish();
}

void TweenCore::End(bool runOnKill) {
    if (!active_) return;
    // Cleared before the callback, so that a Kill from within OnKill finds the tween inactive.
    active_ = false;
    if (runOnKill) Fire(&TweenExtras::onKill, "tween OnKill");
    Ended(!runOnKill);
}

// started_ stays set, so Startup and OnStart do not run again and a speed-based duration is not
// converted twice.
void TweenCore::Restart() {
    if (!active_) return;
    elapsed_ = 0;
    completedLoops_ = 0;
    playing_ = true;
    if (started_ && delay <= 0) ApplyAt(0, 0, Object::Resolve(target));
}

void TweenCore::SeekInSequence(double local) {
    // The time checks come before the target's look-up: most children are idle most frames.
    if (!active_ || local + EndSlack < delay) return;
    // A finished child is left alone while the sequence stays past its end, or OnComplete would
    // run on every update. When the position comes back before that end, as in a Yoyo sequence,
    // the child is rendered again.
    if (doneInSequence_ && local - delay + EndSlack >= FullDuration()) return;
    Object* liveTarget;
    if (!LookUpTarget(liveTarget)) return;
    if (!started_) Start();
    doneInSequence_ = false;
    if (Render(local - delay, liveTarget)) {
        // Finish is not called here, because it would kill the child, and a later loop of the
        // sequence has to play it again.
        doneInSequence_ = true;
        completed_ = true;
        Fire(&TweenExtras::onComplete, "tween OnComplete");
    }
}

void TweenCore::RewindInSequence() {
    completedLoops_ = 0;
    doneInSequence_ = false;
    completed_ = false;
}

}  // namespace engine
