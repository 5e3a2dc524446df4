/*
 * Plays child tweens and callbacks as one tween: the inherited update calls Apply with an eased
 * progress, which becomes a position in seconds, and the children are sought to it before the
 * callbacks it has passed are fired. Insert, InsertCallback and Shift settle the places beforehand
 * and keep duration up to date with them.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine {

SequenceCore::SequenceCore() {
    SetEase(Ease::Linear);
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& child) {
    if (!child || !child->IsActive() || child->HasStarted() || child->speedBased || child->InSequence() ||
        child.get() == this)
        return false;
    child->MarkInSequence();
    // Settled before FullDuration is read below, so that the length reserved for the child is that
    // of one play.
    if (child->loops < 0) child->loops = 1;
    at = std::max(0.0, at);
    children_.push_back({at, child});
    lastPlaced_ = at;
    // Placed at 1 with delay 0.5 and full duration 2, the child makes the sequence at least 3.5
    // seconds long.
    Grow(at + child->delay + child->FullDuration());
    return true;
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    at = std::max(0.0, at);
    callbacks_.push_back({at, std::move(callback)});
    Grow(at);
}

void SequenceCore::Shift(double seconds) {
    for (Child& c : children_)
        c.at += seconds;
    for (Callback& c : callbacks_)
        c.at += seconds;
    lastPlaced_ = 0;
    duration += static_cast<float>(seconds);
}

void SequenceCore::Grow(double end) {
    duration = std::max(duration, static_cast<float>(end));
}

void SequenceCore::Apply(float eased, int loop, bool backwards, Object*) {
    if (loop != shownLoop_) {
        shownLoop_ = loop;
        // Below every place, so that a callback at 0 is due again in the new loop.
        shown_ = -1;
        for (Child& c : children_)
            c.tween->RewindInSequence();
    }
    const double position = static_cast<double>(eased) * duration;
    // Children in the order they were placed, so a later step starts from where an
    // earlier one on the same property ended.
    // The list is fixed once started and this sequence owns its children, so no copies.
    for (size_t i = 0; i < children_.size() && IsActive(); ++i)
        children_[i].tween->SeekInSequence(position - children_[i].at);
    if (!backwards) {
        std::vector<const Callback*> due;
        for (const Callback& c : callbacks_) {
            if (c.at > shown_ && c.at <= position + 1e-6) due.push_back(&c);
        }
        // Callbacks at equal times keep the order they were added in.
        std::stable_sort(due.begin(), due.end(),
                         [](const Callback* a, const Callback* b) { return a->at < b->at; });
        for (const Callback* c : due) {
            if (!IsActive()) break;
            Fire(c->call, "sequence callback");
        }
    }
    shown_ = position;
}

// A child that played to its end inside the sequence is still active, so its OnKill runs here,
// unless the end is quiet.
void SequenceCore::Ended(bool quietly) {
    for (Child& c : children_)
        c.tween->End(!quietly);
}

}  // namespace engine
