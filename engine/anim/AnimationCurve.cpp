/*
 * Samples keys joined by cubic Hermite pieces. Evaluate folds the time into the key range with
 * WrapTime, finds the keys on either side and blends their values and slopes. Both need the keys
 * sorted by time, which the constructor and AddKey ensure.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys that share a time keep their given order, which decides the direction of the
    // jump there.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
    float slope = time1 == time0 ? 0 : (value1 - value0) / (time1 - time0);
    return AnimationCurve({{time0, value0, 0, slope}, {time1, value1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float time0, float value0, float time1, float value1) {
    return AnimationCurve({{time0, value0, 0, 0}, {time1, value1, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::WrapTime(float time) const {
    float first = keys_.front().time;
    float last = keys_.back().time;
    float span = last - first;
    bool before = time < first;
    // The span test also avoids wrapping over a zero length. With keys from 0 to 2, time 2.5 gives
    // 0.5 when looping and 1.5 in ping-pong.
    if (span <= 0 || (!before && time <= last)) return std::clamp(time, first, last);
    switch (before ? preWrap_ : postWrap_) {
        case WrapMode::Loop:
            return first + Mathf::Repeat(time - first, span);
        case WrapMode::PingPong:
            return first + Mathf::PingPong(time - first, span);
        case WrapMode::Clamp:
            break;
    }
    return std::clamp(time, first, last);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_.front().value;
    float t = WrapTime(time);
    // The first and last keys are left out of the search, so both neighbours exist even at the
    // very ends.
    auto next = std::upper_bound(keys_.begin() + 1, keys_.end() - 1, t,
                                 [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // An infinite slope would turn the sum below into infinity or NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return t < b.time ? a.value : b.value;
    float s = (t - a.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Slopes are per unit of time, hence the dt. Halfway, the weights are 0.5, 0.125, 0.5 and
    // -0.125.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
