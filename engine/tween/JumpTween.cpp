#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpTween::JumpTween(TransformChannel position, Vector3 end, float power, int jumps, float seconds)
    : position_(position), end_(end), power_(power), jumps_(std::max(jumps, 1)) {
    duration = seconds;
}

void JumpTween::Startup() {
    start_ = position_.Get();
    if (relative) end_ += start_;
}

float JumpTween::SpeedDistance() const {
    return Vec3::Distance(start_, end_);
}

void JumpTween::Apply(float eased, int loop, bool, Object* liveTarget) {
    const Vector3 change = end_ - start_;
    const Vector3 from = start_ + change * static_cast<float>(Increments(loop));
    Vector3 position = from + change * eased;
    // The arcs follow the eased progress too, so each lands on the way, the last at the end.
    const float jumpsDone = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(jumps_);
    const float inJump = jumpsDone - std::floor(jumpsDone);
    if (eased < 1) position.y += power_ * 4 * inJump * (1 - inJump);
    position_.Set(position, liveTarget);
}

}  // namespace engine
