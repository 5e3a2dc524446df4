#pragma once
// A value that vibrates about where it was when the tween started and comes back to it at
// the end: punches (a spring that swings out and settles) and shakes (random jolts).
// Linear unless given an ease: the swings already carry their own shape.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/tween/TransformChannels.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A spring that swings out towards the punch and settles back.
struct PunchMotion {
    // vibrato: swings over the duration (>= 1); elasticity in [0, 1]: how far the swings
    // go back past the start, 0 never.
    PunchMotion(Vector3 punch, int vibrato, float elasticity);
    // The offset from the start value at progress t in [0, 1]; zero at 1.
    Vector3 operator()(float t) const;

    Vector3 punch;
    float swings;
    float elasticity;
};

// Random jolts, drawn when the tween is made, so that every play of it shakes the same way.
struct ShakeMotion {
    // strength: largest offset per axis; vibrato: jolts per second; randomness: degrees
    // [0, 180] a jolt may turn away from straight back; fadeOut: jolts shrink to nothing.
    ShakeMotion(Vector3 strength, float seconds, int vibrato, float randomness, bool fadeOut);
    Vector3 operator()(float t) const;

    std::vector<Vector3> keys;  // offsets at even steps of progress, zero first and last
};

template <class Motion>
class VibrationTween final : public TweenCore {
public:
    VibrationTween(TransformChannel channel, Motion motion, float seconds)
        : channel_(channel), motion_(std::move(motion)) {
        duration = seconds;
        SetEase(Ease::Linear);
    }

private:
    void Startup() override { start_ = channel_.Get(); }
    void Apply(float eased, int, bool, Object* liveTarget) override {
        channel_.Set(start_ + motion_(std::clamp(eased, 0.0f, 1.0f)), liveTarget);
    }

    TransformChannel channel_;
    Motion motion_;
    Vector3 start_{};
};

}  // namespace engine
