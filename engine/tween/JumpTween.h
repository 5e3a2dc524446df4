#pragma once
// A move to an end point in one or more arcs over the up axis. The ease shapes the progress
// along the way; each arc rises power units above the straight line and lands on it.
#include "engine/tween/TransformChannels.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class JumpTween final : public TweenCore {
public:
    // power: arc height in units; jumps: at least 1.
    JumpTween(TransformChannel position, Vector3 end, float power, int jumps, float seconds);

private:
    void Startup() override;
    float SpeedDistance() const override;
    void Apply(float eased, int loop, bool backwards, Object* liveTarget) override;

    TransformChannel position_;
    Vector3 start_{};
    Vector3 end_;
    float power_;
    int jumps_;
};

}  // namespace engine
