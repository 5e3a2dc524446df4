/*
 * Forwards a handle's calls to the tween state behind it, which the handle does not keep alive.
 * Changes go through Edit, which drops them once the tween has ended, while the queries lock the
 * state themselves and answer false or 0 when it is gone. CompletionWait ties a tween to a
 * routine, which goes on when Over reports that nothing more will come of the tween.
 */
#include "engine/tween/Tween.h"

#include <utility>

namespace engine {

// The lock is held through the whole edit, so the core outlives a Kill or a callback that drops
// its last other owner.
template <class F>
Tween& Tween::Edit(F&& edit) {
    if (auto core = core_.lock(); core && core->IsActive()) edit(*core);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return Edit([&](TweenCore& c) { c.SetEase(ease); });
}
Tween& Tween::SetEase(EaseFunction ease) {
    return Edit([&](TweenCore& c) { c.SetEase(std::move(ease)); });
}
Tween& Tween::SetDelay(float seconds) {
    return Edit([&](TweenCore& c) { c.delay = seconds; });
}
Tween& Tween::SetLoops(int count, LoopType type) {
    return Edit([&](TweenCore& c) {
        // Any negative count becomes -1, endless. A count of 0 is stored as it is, and TweenCore
        // renders it as one play.
        c.loops = count < 0 ? -1 : count;
        c.loopType = type;
    });
}
// A tween has one kind of id at a time: each overload clears what the other one sets.
Tween& Tween::SetId(std::string id) {
    return Edit([&](TweenCore& c) {
        TweenExtras& x = c.Extras();
        x.id = std::move(id);
        x.objectId = {};
    });
}
Tween& Tween::SetId(const Object& id) {
    return Edit([&](TweenCore& c) {
        TweenExtras& x = c.Extras();
        x.id.clear();
        x.objectId = id.Handle();
    });
}
Tween& Tween::SetTarget(const Object& target) {
    return Edit([&](TweenCore& c) { c.target = target.Handle(); });
}
Tween& Tween::SetUpdate(TweenUpdate update) {
    return Edit([&](TweenCore& c) { c.update = update; });
}
Tween& Tween::SetSpeedBased(bool speedBased) {
    return Edit([&](TweenCore& c) { c.speedBased = speedBased; });
}
Tween& Tween::SetRelative(bool relative) {
    return Edit([&](TweenCore& c) { c.relative = relative; });
}

Tween& Tween::OnStart(std::function<void()> callback) {
    return Edit([&](TweenCore& c) { c.Extras().onStart = std::move(callback); });
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    return Edit([&](TweenCore& c) { c.onUpdate = std::move(callback); });
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    return Edit([&](TweenCore& c) { c.Extras().onStepComplete = std::move(callback); });
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    return Edit([&](TweenCore& c) { c.Extras().onComplete = std::move(callback); });
}
Tween& Tween::OnKill(std::function<void()> callback) {
    return Edit([&](TweenCore& c) { c.Extras().onKill = std::move(callback); });
}
Tween& Tween::OnWaypointChange(std::function<void(int)> callback) {
    return Edit([&](TweenCore& c) { c.Extras().onWaypointChange = std::move(callback); });
}

void Tween::Play() {
    Edit([](TweenCore& c) { c.SetPlaying(true); });
}
void Tween::Pause() {
    Edit([](TweenCore& c) { c.SetPlaying(false); });
}
void Tween::Restart() {
    Edit([](TweenCore& c) { c.Restart(); });
}
void Tween::Complete() {
    Edit([](TweenCore& c) { c.Complete(); });
}
void Tween::Kill(bool complete) {
    Edit([&](TweenCore& c) { complete ? c.Complete() : c.Kill(); });
}

// Also false once the target is destroyed, even while the core has yet to notice that in an
// update.
bool Tween::IsActive() const {
    auto core = core_.lock();
    return core && core->IsActive() && !core->TargetGone();
}
bool Tween::IsPlaying() const {
    // IsActive comes first so that an expired handle is never dereferenced.
    return IsActive() && core_.lock()->IsPlaying();
}
bool Tween::IsCompleted() const {
    auto core = core_.lock();
    return core && core->IsCompleted();
}
// Before the start of a speed-based tween this is still its speed, which TweenCore::Start turns
// into seconds.
float Tween::Duration() const {
    auto core = core_.lock();
    return core ? core->duration : 0;
}

namespace {
// The target check matters for a paused tween: Advance returns before it looks at the target, so
// the core would stay active and a routine would go on waiting.
bool Over(const std::shared_ptr<TweenCore>& core) {
    return !core || !core->IsActive() || core->TargetGone();
}
}  // namespace

bool Tween::CompletionWait::await_ready() const {
    return Over(tween->core_.lock());
}

void Tween::CompletionWait::await_suspend(Routine::Handle h) const {
    // The wait holds the state so that it can still tell after the tween has ended.
    BeginWait(h, WaitKind::Until, 0, [core = tween->core_.lock()] { return Over(core); });
}

}  // namespace engine
