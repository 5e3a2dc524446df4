#pragma once
// A value that vibrates about where it was when the tween started and comes back to it at
// the end: punches (a spring that swings out and settles) and shakes (random jolts).
// Linear unless given an ease: the swings already carry their own shape.
#include <functional>

#include "engine/tween/TransformChannels.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class VibrationTween final : public TweenCore {
public:
    // The offset from the start value at progress t in [0, 1]; zero at 1.
    using Offset = std::function<Vector3(float)>;

    VibrationTween(TransformChannel channel, Offset offset, float seconds);

    // vibrato: swings over the duration (>= 1); elasticity in [0, 1]: how far the swings
    // go back past the start, 0 never.
    static Offset Punch(Vector3 punch, int vibrato, float elasticity);
    // strength: largest offset per axis; vibrato: jolts per second; randomness: degrees
    // [0, 180] a jolt may turn away from straight back; fadeOut: jolts shrink to nothing.
    static Offset Shake(Vector3 strength, float seconds, int vibrato, float randomness, bool fadeOut);

private:
    void Startup() override { start_ = channel_.Get(); }
    void Apply(float eased, int loop, bool backwards, Object* liveTarget) override;

    TransformChannel channel_;
    Offset offset_;
    Vector3 start_{};
};

}  // namespace engine
