/*
 * Keeps the tweens in one list and walks it to move their clocks, to end those that match an id or
 * object, and to answer queries. Callbacks run during a walk may add or end tweens, so a walk
 * fixes its count at the start and raises busy_. Ended tweens, and those that have joined a
 * sequence, leave the list only when no walk is on.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Guard.h"

namespace engine {

namespace {
bool Matches(const TweenCore& t, const Object& object) {
    const ObjectHandle handle = object.Handle();
    const TweenExtras* extras = t.FindExtras();
    return t.target == handle || (extras && extras->objectId == handle);
}

bool HasId(const TweenCore& t, std::string_view id) {
    const TweenExtras* extras = t.FindExtras();
    // An unset id is empty, so an empty search must not match every tween that has extras.
    return extras && !extras->id.empty() && extras->id == id;
}
}  // namespace

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenSystem::Step(FrameStage stage) {
    Run(stage == FrameStage::PhysicsTweens);
}

void TweenSystem::Run(bool physicsStep) {
    const TimeState& time = Engine::Current().TimeData();
    // Seconds this update moves each kind of tween by, in TweenUpdate's order; negative: not run.
    const double seconds[] = {physicsStep ? -1 : time.deltaTime, physicsStep ? -1 : time.unscaledDeltaTime,
                              physicsStep ? time.deltaTime : -1};
    // A count, not a flag: a callback may start a KillWhere inside this walk.
    ++busy_;
    // Tweens made by callbacks during this walk wait for the next update.
    const size_t count = tweens_.size();
    bool anyLeft = false;  // a tween to take off the list: otherwise the list is not walked again
    for (size_t i = 0; i < count; ++i) {
        TweenCore& tween = *tweens_[i];
        // Tweens are listed when made, so one that has since joined a sequence is still here;
        // advancing it too would move it twice.
        if (tween.InSequence() || !tween.IsActive()) {
            anyLeft = true;
            continue;
        }
        const double dt = seconds[static_cast<int>(tween.update)];
        // Zero passes on purpose: at time scale 0 a game-time tween still gets its update.
        if (dt < 0) continue;
        // The list may grow during the call, but nothing leaves it while busy_ is set.
        Guarded(tween.target, "tween update", [&] { tween.Advance(dt); });
        anyLeft = anyLeft || !tween.IsActive();
    }
    --busy_;
    if (anyLeft) Compact();
}

void TweenSystem::Compact() {
    // A kill from a callback gets here with busy_ still at 1 or more; erasing now would shift the
    // entries under the outer walk. The dead tween is skipped as inactive until a later pass
    // removes it.
    if (busy_ > 0) return;
    std::erase_if(tweens_,
                  [](const std::shared_ptr<TweenCore>& t) { return t->InSequence() || !t->IsActive(); });
}

template <class Match>
int TweenSystem::KillWhere(Match match, bool complete) {
    int reached = 0;
    ++busy_;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback may add tweens and make the vector move its entries.
        std::shared_ptr<TweenCore> tween = tweens_[i];
        // Tested at each entry, not up front, so a tween that an earlier one's callback has ended
        // is not counted.
        if (tween->InSequence() || !tween->IsActive() || !match(*tween)) continue;
        ++reached;
        complete ? tween->Complete() : tween->Kill();
    }
    --busy_;
    Compact();
    return reached;
}

int TweenSystem::Kill(std::string_view id, bool complete) {
    return KillWhere([id](const TweenCore& t) { return HasId(t, id); }, complete);
}

int TweenSystem::Kill(const Object& targetOrId, bool complete) {
    return KillWhere([&](const TweenCore& t) { return Matches(t, targetOrId); }, complete);
}

int TweenSystem::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

bool TweenSystem::IsTweening(std::string_view id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const auto& t) { return t->IsActive() && !t->InSequence() && HasId(*t, id); });
}

bool TweenSystem::IsTweening(const Object& targetOrId) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
        return t->IsActive() && !t->InSequence() && Matches(*t, targetOrId);
    });
}

// Paused tweens count too, since pausing leaves a tween active.
size_t TweenSystem::ActiveCount() const {
    return std::count_if(tweens_.begin(), tweens_.end(),
                         [](const auto& t) { return t->IsActive() && !t->InSequence(); });
}

}  // namespace engine
