#pragma once
// A curve of keys with tangents (cubic Hermite between keys), sampled by time. Tweens use
// one as an ease; times are whatever the user measures in (seconds or 0..1).
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key; infinite makes a step
    float outTangent = 0;  // slope leaving the key; infinite makes a step

    void Fields(FieldVisitor& v) {
        v.Field("time", time);
        v.Field("value", value);
        v.Field("inTangent", inTangent);
        v.Field("outTangent", outTangent);
    }
};

// What a time before the first key or after the last one samples.
enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);  // any order; kept sorted by time

    // A straight line from (time0, value0) to (time1, value1).
    static AnimationCurve Linear(float time0, float value0, float time1, float value1);
    // Flat at both ends: starts and stops smoothly.
    static AnimationCurve EaseInOut(float time0, float value0, float time1, float value1);

    // 0 with no keys, the key's value with one.
    float Evaluate(float time) const;

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys_; }

    WrapMode PreWrapMode() const { return preWrap_; }
    void SetPreWrapMode(WrapMode mode) { preWrap_ = mode; }
    WrapMode PostWrapMode() const { return postWrap_; }
    void SetPostWrapMode(WrapMode mode) { postWrap_ = mode; }

    // Authored keys are listed in time order.
    void Fields(FieldVisitor& v) {
        v.Field("keys", keys_);
        v.Field("preWrapMode", preWrap_);
        v.Field("postWrapMode", postWrap_);
    }

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrap_ = WrapMode::Clamp;
    WrapMode postWrap_ = WrapMode::Clamp;
};

}  // namespace engine
