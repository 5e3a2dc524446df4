#pragma once
// A tween of one value read and written through an accessor (a getter and setter pair, or a
// direct channel such as TransformChannel): floats, vectors, colours and rotations
// (spherical, shortest path). The start value is read when the delay has passed; with
// relative set the end value is an offset from it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// How each value type mixes, adds and measures.
template <class T>
struct TweenMath {
    static T Mix(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Change(const T& from, const T& to) { return to - from; }
    static T Repeat(const T& change, int times) { return change * static_cast<float>(times); }
    static float Distance(const T& a, const T& b) { return glm::length(b - a); }
};
template <>
struct TweenMath<float> {
    static float Mix(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Change(float from, float to) { return to - from; }
    static float Repeat(float change, int times) { return change * static_cast<float>(times); }
    static float Distance(float a, float b) { return b > a ? b - a : a - b; }
};
template <>
struct TweenMath<Color> {
    static Color Mix(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static Color Add(const Color& a, const Color& b) { return a + b; }
    static Color Change(const Color& from, const Color& to) {
        return {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
    }
    static Color Repeat(const Color& change, int times) { return change * static_cast<float>(times); }
    static float Distance(const Color& a, const Color& b) {
        return glm::length(Vector4(b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a));
    }
};
// Rotations: relative means "then rotate by"; distance is in degrees.
template <>
struct TweenMath<Quaternion> {
    static Quaternion Mix(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, t); }
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
    static Quaternion Change(const Quaternion& from, const Quaternion& to) {
        return Quat::Inverse(from) * to;
    }
    static Quaternion Repeat(const Quaternion& change, int times) {
        return glm::angleAxis(glm::angle(change) * static_cast<float>(times), glm::axis(change));
    }
    static float Distance(const Quaternion& a, const Quaternion& b) { return Quat::Angle(a, b); }
};

template <class T>
concept TweenValue = requires(T a, T b) {
    TweenMath<T>::Mix(a, b, 0.5f);
};

// Any getter and setter.
template <class T>
struct FunctionAccess {
    std::function<T()> get;
    std::function<void(T)> set;

    T Get() const { return get(); }
    void Set(T v, Object*) const { set(v); }
};

template <class T, class Access = FunctionAccess<T>>
class ValueTween final : public TweenCore {
public:
    ValueTween(Access access, T end, float seconds) : access_(std::move(access)), end_(end) {
        duration = seconds;
    }

private:
    void Startup() override {
        start_ = access_.Get();
        if (relative) end_ = TweenMath<T>::Add(start_, end_);
        // Quaternions take the shorter way round; the angle is worked out once, not per frame.
        if constexpr (std::is_same_v<T, Quaternion>) {
            if (glm::dot(start_, end_) < 0) end_ = -end_;
            angle_ = std::acos(std::clamp(glm::dot(start_, end_), -1.0f, 1.0f));
            sinAngle_ = std::sin(angle_);
        }
    }
    T Mix(float t) const {
        if constexpr (std::is_same_v<T, Quaternion>) {
            if (sinAngle_ < 1e-4f) return glm::normalize(start_ + (end_ - start_) * t);
            return (start_ * std::sin((1 - t) * angle_) + end_ * std::sin(t * angle_)) / sinAngle_;
        } else {
            return TweenMath<T>::Mix(start_, end_, t);
        }
    }
    float SpeedDistance() const override { return TweenMath<T>::Distance(start_, end_); }
    void Apply(float eased, int loop, bool, Object* liveTarget) override {
        const int turns = Increments(loop);
        if (turns == 0) {
            access_.Set(Mix(eased), liveTarget);
            return;
        }
        const T change = TweenMath<T>::Change(start_, end_);
        const T from = TweenMath<T>::Add(start_, TweenMath<T>::Repeat(change, turns));
        access_.Set(TweenMath<T>::Mix(from, TweenMath<T>::Add(from, change), eased), liveTarget);
    }

    Access access_;
    T start_{};
    T end_;
    float angle_ = 0;  // radians between start and end rotations
    float sinAngle_ = 0;
};

}  // namespace engine
