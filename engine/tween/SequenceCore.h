#pragma once
// The running state of a sequence: its children at their places and its callbacks.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Refused (false) for a tween already started, speed-based (its length is not known
    // before it starts) or already in a sequence.
    bool Insert(double at, const std::shared_ptr<TweenCore>& child);
    void InsertCallback(double at, std::function<void()> callback);
    // Moves everything later by seconds.
    void Shift(double seconds);
    void Extend(double seconds) { Grow(duration + seconds); }
    double LastPlaced() const { return lastPlaced_; }

private:
    struct Child {
        double at;
        std::shared_ptr<TweenCore> tween;
    };
    struct Callback {
        double at;
        std::function<void()> call;
    };

    void Grow(double end);
    void Apply(float eased, int loop, bool backwards, Object* liveTarget) override;
    void Ended(bool quietly) override;

    std::vector<Child> children_;
    std::vector<Callback> callbacks_;
    double lastPlaced_ = 0;
    double shown_ = -1;  // position last shown in the current loop
    int shownLoop_ = 0;
};

}  // namespace engine
