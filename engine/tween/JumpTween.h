#pragma once
// A move to an end point in one or more arcs over the up axis. The ease shapes the progress
// along the way; each arc rises power units above the straight line and lands on it.
#include <functional>

#include "engine/core/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class JumpTween final : public TweenCore {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    // power: arc height in units; jumps: at least 1.
    JumpTween(Getter getter, Setter setter, Vector3 end, float power, int jumps, float seconds);

private:
    void Startup() override;
    float SpeedDistance() const override;
    void Apply(float eased, int loop, bool backwards) override;

    Getter getter_;
    Setter setter_;
    Vector3 start_{};
    Vector3 end_;
    float power_;
    int jumps_;
};

}  // namespace engine
