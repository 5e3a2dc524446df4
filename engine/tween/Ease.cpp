/*
 * Most curves are written only in their in form; the Out and InOut templates derive the rest by
 * mirroring it. Taking the curve as a template argument makes each derived form a plain function,
 * so EaseCurveOf can return its address without any captured state. EaseValue clamps the progress
 * and evaluates in one go, while a caller holding a curve must keep t in range itself.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {
constexpr float Overshoot = 1.70158f;  // back eases: about 10% past the end
// The in-out back ease runs each half on the in form at double speed; with the overshoot
// scaled by this, each half dips about as far past its end as the in and out forms do.
constexpr float InOutOvershootScale = 1.525f;
constexpr float ElasticPeriod = 0.3f;  // of the full duration

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // At 0 the formula would give about -0.0005 instead of 0, so the ends are returned directly.
    if (t <= 0 || t >= 1) return t;
    // A quarter period of shift puts the sine at -1 when t is 1, so the swing arrives at its full
    // height of 1.
    const float s = ElasticPeriod / 4;
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * Mathf::PI / ElasticPeriod);
}

// Builds the out and in-out forms from an in form.
template <EaseCurve In>
float Out(float t) {
    // Turns the curve half a turn about its middle: for InQuad at 0.25 this is 1 - 0.75 * 0.75 =
    // 0.4375.
    return 1 - In(1 - t);
}
template <EaseCurve In>
float InOut(float t) {
    // Each half runs the in form at double speed and half height, the second one mirrored. InQuad
    // gives 0.125 at 0.25 and 0.875 at 0.75, and the halves meet at 0.5.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

float Linear(float t) {
    return t;
}
float InSine(float t) {
    return 1 - std::cos(t * Mathf::PI / 2);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InQuint(float t) {
    return t * t * t * t * t;
}
float InExpo(float t) {
    // The power is still about 0.001 at t = 0, so the start is set to 0 by hand.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float OutExpo(float t) {
    return t >= 1 ? 1 : Out<InExpo>(t);
}
float InOutExpo(float t) {
    return t <= 0 || t >= 1 ? t : InOut<InExpo>(t);
}
float InCirc(float t) {
    // Keeps the root's argument from going negative when t lies slightly past 1, which would give
    // NaN.
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float InBackBy(float overshoot, float t) {
    // Gives 0 at 0 and 1 at 1 whatever the overshoot. The bracket is negative until t reaches
    // overshoot / (overshoot + 1), about 0.63 for the plain back ease, and that is the dip below
    // 0.
    return t * t * ((overshoot + 1) * t - overshoot);
}
float InBack(float t) {
    return InBackBy(Overshoot, t);
}
// InOut halves the height, so the dip of about 0.2 made by the scaled overshoot ends up near 0.1,
// as in InBack. A separate function is needed because the template takes a curve of t alone.
float InBackForInOut(float t) {
    return InBackBy(Overshoot * InOutOvershootScale, t);
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
}  // namespace

EaseCurve EaseCurveOf(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return Linear;
        case Ease::InSine:
            return InSine;
        case Ease::OutSine:
            return Out<InSine>;
        case Ease::InOutSine:
            return InOut<InSine>;
        case Ease::InQuad:
            return InQuad;
        case Ease::OutQuad:
            return Out<InQuad>;
        case Ease::InOutQuad:
            return InOut<InQuad>;
        case Ease::InCubic:
            return InCubic;
        case Ease::OutCubic:
            return Out<InCubic>;
        case Ease::InOutCubic:
            return InOut<InCubic>;
        case Ease::InQuart:
            return InQuart;
        case Ease::OutQuart:
            return Out<InQuart>;
        case Ease::InOutQuart:
            return InOut<InQuart>;
        case Ease::InQuint:
            return InQuint;
        case Ease::OutQuint:
            return Out<InQuint>;
        case Ease::InOutQuint:
            return InOut<InQuint>;
        case Ease::InExpo:
            return InExpo;
        case Ease::OutExpo:
            return OutExpo;
        case Ease::InOutExpo:
            return InOutExpo;
        case Ease::InCirc:
            return InCirc;
        case Ease::OutCirc:
            return Out<InCirc>;
        case Ease::InOutCirc:
            return InOut<InCirc>;
        case Ease::InBack:
            return InBack;
        case Ease::OutBack:
            return Out<InBack>;
        case Ease::InOutBack:
            return InOut<InBackForInOut>;
        case Ease::InElastic:
            return InElastic;
        case Ease::OutElastic:
            return Out<InElastic>;
        case Ease::InOutElastic:
            return InOut<InElastic>;
        case Ease::InBounce:
            return InBounce;
        case Ease::OutBounce:
            return OutBounce;
        case Ease::InOutBounce:
            return InOut<InBounce>;
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new ease lacks its case.
    return Linear;
}

float EaseValue(Ease ease, float t) {
    // Only the progress is clamped; the result may still leave [0, 1] for back and elastic eases.
    return EaseCurveOf(ease)(std::clamp(t, 0.0f, 1.0f));
}

}  // namespace engine
