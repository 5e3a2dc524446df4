#pragma once
// A tween made of tweens and callbacks placed on one time line. A tween put in a sequence
// is run by it from then on: set its options first (its delay, loops, ease and callbacks
// still apply, an endless one plays once; its update mode is the sequence's). Killing the
// sequence kills its tweens. Speed-based tweens cannot join (their length is unknown until
// they start). Sequences have a linear ease unless given one.
//
//   Sequence s = Tweens::NewSequence();
//   s.Append(Tweens::Scale(t, 1.2f, 0.1f)).Append(Tweens::Scale(t, 1.0f, 0.2f)).AppendCallback(done);
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceCore>& core);

    // At the end of the sequence so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the tween placed last.
    Sequence& Join(const Tween& tween);
    // At seconds from the start.
    Sequence& Insert(float seconds, const Tween& tween);
    // At the start, moving everything else later by its length.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    std::shared_ptr<SequenceCore> Edit() const;
    std::weak_ptr<SequenceCore> sequence_;
};

}  // namespace engine
