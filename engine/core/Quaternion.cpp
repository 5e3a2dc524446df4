/*
 * Builds, converts and blends rotations on top of glm, taking and returning angles in degrees and
 * converting to radians only around the glm and trigonometric calls. Directions are normalized
 * first, and a zero vector leads to identity instead of a division by zero. Euler and ToEuler form
 * a pair that must agree on the rotation order. RotateTowards measures with Angle and moves with
 * Slerp.
 */
#include "engine/core/Quaternion.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine::Quat {

Quaternion Euler(Vector3 degrees) {
    Vector3 r = degrees * Mathf::Deg2Rad;
    Quaternion qx = glm::angleAxis(r.x, Vector3{1, 0, 0});
    Quaternion qy = glm::angleAxis(r.y, Vector3{0, 1, 0});
    Quaternion qz = glm::angleAxis(r.z, Vector3{0, 0, 1});
    // The rightmost factor acts first. ToEuler's formulas hold only for this product, so the two
    // must change together.
    return qy * qx * qz;
}

Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3{x, y, z});
}

namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Snaps values just under a full turn to 0, so a tiny negative angle from rounding reads as 0
    // and not as almost 360.
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}
}  // namespace

Vector3 ToEuler(Quaternion q) {
    q = glm::normalize(q);
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float x, y, z;
    // The sine of the x angle. Near ±1 the y and z axes line up and the atan2 arguments below both
    // approach zero.
    if (std::fabs(sinX) < 0.99999f) {
        x = std::asin(sinX);
        y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {  // gimbal lock: fold the roll into the yaw
        x = std::copysign(Mathf::PI / 2.0f, sinX);
        y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        z = 0.0f;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = Vec3::Normalized(axis);
    if (n == Vec3::zero) return identity;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = Vec3::Normalized(forward);
    if (f == Vec3::zero) return identity;
    // With up = +Y and forward = +Z this gives +X, so r, u and f form a right-handed basis for the
    // matrix.
    Vector3 r = glm::cross(up, f);
    if (Vec3::SqrMagnitude(r) < 1e-10f) {  // forward along up: any right will do
        r = glm::cross(std::fabs(f.z) < 0.9f ? Vec3::forward : Vec3::right, f);
    }
    r = Vec3::Normalized(r);
    Vector3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = Vec3::Normalized(from), b = Vec3::Normalized(to);
    if (a == Vec3::zero || b == Vec3::zero) return identity;
    float d = glm::dot(a, b);
    // For opposite vectors the cross product vanishes and 1 + d is near 0, so no axis can be
    // derived; half a turn about some perpendicular axis is used.
    if (d < -0.999999f) {
        Vector3 axis = glm::cross(Vec3::right, a);
        if (Vec3::SqrMagnitude(axis) < 1e-6f) axis = glm::cross(Vec3::up, a);
        return glm::angleAxis(Mathf::PI, Vec3::Normalized(axis));
    }
    Vector3 axis = glm::cross(a, b);
    // 1 + cos and sin times the axis are proportional to the half-angle cosine and sine, so
    // normalizing gives the rotation without trigonometry.
    return glm::normalize(Quaternion(1.0f + d, axis.x, axis.y, axis.z));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // b and -b are the same rotation; flipping the sign blends along the shorter arc.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

float Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal, and the cap keeps rounding from pushing acos
    // out of its domain.
    float d = std::fmin(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Also avoids dividing by zero below. With 90 degrees to go and a limit of 30, t is 1/3.
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::fmin(1.0f, maxDegreesDelta / angle));
}

Quaternion Inverse(Quaternion q) {
    return glm::inverse(q);
}

}  // namespace engine::Quat
