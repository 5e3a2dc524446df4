#include "engine/ik/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kStraightEnough = 1e-4f;

// The part of v across the axis, unit; zero when v runs along it.
Vector3 Across(Vector3 v, Vector3 axis) {
    return Vec3::Normalized(v - axis * glm::dot(v, axis));
}
}  // namespace

void SolveTwoBoneIK(Transform& upper, Transform& lower, Transform& end, Vector3 target,
                    Vector3 bendDirection) {
    Vector3 a = upper.Position(), b = lower.Position(), c = end.Position();
    float upperLength = Vec3::Distance(a, b), lowerLength = Vec3::Distance(b, c);
    Vector3 toTarget = target - a;
    float reach = Vec3::Magnitude(toTarget);
    if (upperLength < kStraightEnough || lowerLength < kStraightEnough || reach < kStraightEnough) return;
    Vector3 axis = toTarget / reach;
    // Short of full stretch and past full fold, so the triangle always exists.
    reach = std::clamp(reach, std::abs(upperLength - lowerLength) + kStraightEnough,
                       upperLength + lowerLength - kStraightEnough);

    Vector3 bend = Across(b - Vec3::Lerp(a, c, 0.5f), axis);
    if (Vec3::SqrMagnitude(bend) < 0.5f) bend = Across(bendDirection, axis);
    // Law of cosines: how far along the axis the middle joint sits, and how far off it.
    float along = (upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2 * reach);
    float off = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));
    Vector3 middle = a + axis * along + bend * off;

    upper.SetRotation(Quat::FromToRotation(b - a, middle - a) * upper.Rotation());
    Vector3 endNow = end.Position();
    Vector3 lowerNow = lower.Position();
    lower.SetRotation(Quat::FromToRotation(endNow - lowerNow, a + axis * reach - lowerNow) *
                      lower.Rotation());
}

}  // namespace engine
