/*
 * Computes lengths, angles, projections and interpolations on glm vectors in two and three
 * dimensions. Inputs come by value and nothing is kept between calls, except the velocity that
 * SmoothDamp updates in the caller's variable. Divisions by a length are guarded, so zero vectors
 * give a defined result instead of NaN. The Vec2 angles go through Vec3::Angle and share its
 * limits.
 */
#include "engine/core/Vector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace Vec3 {

float Magnitude(Vector3 v) {
    return glm::length(v);
}
float SqrMagnitude(Vector3 v) {
    return glm::dot(v, v);
}
float Distance(Vector3 a, Vector3 b) {
    return glm::length(a - b);
}

Vector3 Normalized(Vector3 v) {
    float m = Magnitude(v);
    return m > 1e-5f ? v / m : zero;
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float distance = Magnitude(delta);
    // The zero test also keeps the division below valid. A negative step skips the arrival test
    // and moves away from target: from 0 towards 10, a step of 3 gives 3 and a step of -3 gives
    // -3.
    if (distance == 0.0f || (maxDistanceDelta >= 0.0f && distance <= maxDistanceDelta)) return target;
    return current + delta / distance * maxDistanceDelta;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x without calling exp: for x = 1 it gives 0.3683 against 0.3679.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limiting the remaining offset limits the speed; the spring then aims at clampedTarget, which
    // may lie short of target.
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector3 clampedTarget = current - change;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector3 output = clampedTarget + (change + temp) * exp;
    // A positive dot product means output has passed the real target, so it is snapped there and
    // the velocity dropped to stop it oscillating.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = zero;
    }
    return output;
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float sqr = SqrMagnitude(v);
    if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
    return v;
}

Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sqr = SqrMagnitude(onNormal);
    if (sqr < Mathf::Epsilon) return zero;
    // Dividing by the squared length lets onNormal have any length: (3,4,0) on (2,0,0) gives 6 / 4
    // = 1.5, hence (3,0,0).
    return onNormal * (glm::dot(v, onNormal) / sqr);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}
Vector3 Reflect(Vector3 direction, Vector3 normal) {
    // Needs a unit normal: (1,-1,0) against (0,1,0) gives (1,1,0).
    return direction - 2.0f * glm::dot(normal, direction) * normal;
}

float Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos returns NaN.
    float cosine = Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float angle = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float lengthA = Magnitude(a), lengthB = Magnitude(b);
    if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 na = a / lengthA, nb = b / lengthB;
    float cosine = Mathf::Clamp(glm::dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(cosine);
    float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    // Nearly equal directions have no usable cross product, so a straight blend stands in for the
    // turn.
    if (theta < 1e-5f) return Normalized(LerpUnclamped(na, nb, t)) * length;
    Vector3 axis = glm::cross(na, nb);
    if (SqrMagnitude(axis) < 1e-12f) {  // opposite: turn about any perpendicular
        axis = std::fabs(na.x) < 0.9f ? glm::cross(na, right) : glm::cross(na, up);
    }
    axis = Normalized(axis);
    // na and perpendicular span the plane of the turn. From (2,0,0) to (0,4,0) at t = 0.5 the
    // angle is 45 degrees and the length 3, giving about (2.12, 2.12, 0).
    Vector3 perpendicular = glm::cross(axis, na);
    float angle = theta * t;
    return (na * std::cos(angle) + perpendicular * std::sin(angle)) * length;
}

Vector3 Scale(Vector3 a, Vector3 b) {
    return a * b;
}

}  // namespace Vec3

namespace Vec2 {

float Magnitude(Vector2 v) {
    return glm::length(v);
}

Vector2 Normalized(Vector2 v) {
    float m = Magnitude(v);
    return m > 1e-5f ? v / m : zero;
}

Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    float sqr = glm::dot(v, v);
    if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
    return v;
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 delta = target - current;
    float distance = Magnitude(delta);
    if (distance == 0.0f || (maxDistanceDelta >= 0.0f && distance <= maxDistanceDelta)) return target;
    return current + delta / distance * maxDistanceDelta;
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

float Angle(Vector2 from, Vector2 to) {
    return Vec3::Angle({from, 0.0f}, {to, 0.0f});
}

float SignedAngle(Vector2 from, Vector2 to) {
    float angle = Angle(from, to);
    // The sign is that of the cross product's z: (1,0) to (0,1) gives +90, the reverse -90.
    return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}

}  // namespace Vec2

}  // namespace engine
