#pragma once
// Easing: maps a tween's progress t in [0, 1] to the eased progress (0 at 0, 1 at 1; back and
// elastic eases overshoot in between). A custom ease, such as an authored animation curve,
// is any EaseFunction.
#include <functional>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of every tween that is not given one: quick start, soft landing.
inline constexpr Ease DefaultEase = Ease::OutQuad;

using EaseFunction = std::function<float(float)>;

// An ease as a plain function of t in [0, 1] (unclamped): a tween picks its curve once, when
// its ease is set, instead of choosing among the eases every frame.
using EaseCurve = float (*)(float);
EaseCurve EaseCurveOf(Ease ease);

// t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

}  // namespace engine
