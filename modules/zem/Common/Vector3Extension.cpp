/*
 * Geometry on points, lines and polylines, with no state between calls. The two Split overloads
 * work as a chain: the one taking a distance turns it into a point count and the other walks the
 * polyline, both relying on TotalDistance for its length. Rounding, random boxes, cones and
 * nearest-point queries stand apart from that. Degenerate input such as an extremely short line is
 * caught before a division.
 */
#include "modules/zem/Common/Vector3Extension.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"

namespace ZemExtension::Vector3Extension {

namespace {
// Shifts the wanted digits in front of the decimal point, rounds, then shifts back. With 2
// decimals, 0.125 becomes 12.5, then 12, then 0.12, while 0.375 becomes 37.5, then 38, then 0.38.
double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;  // the default rounding mode is to nearest, ties to even
}
}  // namespace

bool IsInRange(engine::Vector3 position, engine::Vector3 target, float range) {
    return engine::Vec3::SqrMagnitude(position - target) <= range * range;
}

// Each axis is drawn on its own, so the point lies in a box around pos, not in a sphere.
engine::Vector3 GetRandomInRange(engine::Vector3 pos, float rangeX, float rangeY, float rangeZ) {
    return {engine::Random::Range(pos.x - rangeX, pos.x + rangeX),
            engine::Random::Range(pos.y - rangeY, pos.y + rangeY),
            engine::Random::Range(pos.z - rangeZ, pos.z + rangeZ)};
}

// The box is a cube here, so its corners lie further than range from pos.
engine::Vector3 GetRandomInRange(engine::Vector3 pos, float range) {
    return GetRandomInRange(pos, range, range, range);
}

engine::Vector3 Round(engine::Vector3 v, int decimalPlaces) {
    return {static_cast<float>(RoundHalfEven(v.x, decimalPlaces)),
            static_cast<float>(RoundHalfEven(v.y, decimalPlaces)),
            static_cast<float>(RoundHalfEven(v.z, decimalPlaces))};
}

engine::Vector3 GetProjectionPoint(engine::Vector3 point, engine::Vector3 lineVect,
                                   engine::Vector3 linePoint) {
    const float sqr = engine::Vec3::SqrMagnitude(lineVect);
    // Dividing by the squared length makes t a multiple of lineVect, which therefore need not be a
    // unit vector. Point (3, 4, 0) on a line through the origin along (2, 0, 0) gives 6 / 4 = 1.5,
    // hence (3, 0, 0). t is not clamped, so the line is endless; a lineVect no longer than about
    // 0.01 yields linePoint.
    const float t = sqr <= 0.0001f ? 0 : glm::dot(point - linePoint, lineVect) / sqr;
    return linePoint + lineVect * t;
}

engine::Vector3 GetMiddlePoint(engine::Vector3 pointA, engine::Vector3 pointB) {
    return (pointA + pointB) * 0.5f;
}

std::vector<engine::Vector3> GetConeDirections(engine::Vector3 direction, float angle, int numOfRay) {
    auto turned = [&](float degrees) {
        return engine::Quat::AngleAxis(degrees, engine::Vec3::up) * direction;
    };
    std::vector<engine::Vector3> out{turned(-angle), turned(angle)};
    // With angle 30 and numOfRay 2 the steps are 0 and 30, following the two edges. A count of 0
    // or less skips the loop, and with it the division.
    for (int i = 1; i <= numOfRay; ++i)
        out.push_back(turned(2 * angle / numOfRay * i - angle));
    return out;
}

float TotalDistance(const std::vector<engine::Vector3>& points) {
    float total = 0;
    // Starting at 1 lets empty and one-point lists fall through to 0.
    for (size_t i = 1; i < points.size(); ++i)
        total += engine::Vec3::Distance(points[i - 1], points[i]);
    return total;
}

std::vector<engine::Vector3> Split(const std::vector<engine::Vector3>& list, float distance) {
    // The lower bound keeps a zero or negative distance from reaching the division.
    const double count = TotalDistance(list) / std::max(distance, 0.015f);
    return Split(list, static_cast<int>(std::nearbyint(count)));
}

std::vector<engine::Vector3> Split(const std::vector<engine::Vector3>& list, int pointCount) {
    // A count below the list's own size is raised to it; one less than that is the number of
    // intervals.
    const int divisions = std::max(pointCount, static_cast<int>(list.size())) - 1;
    const float spacing = divisions > 0 ? TotalDistance(list) / divisions : 0;
    // Also covers empty and one-point lists, whose length is 0, so front() below has a point to
    // read.
    if (spacing < 0.01f) return list;
    std::vector<engine::Vector3> result{list.front()};
    // Each segment takes at least one step (landing on its end when the step is longer);
    // what is left below spacing carries into the next segment.
    float carry = 0;
    for (size_t i = 1; i < list.size(); ++i) {
        const engine::Vector3 end = list[i];
        // The carry is below spacing, so this step is positive. With spacing 2 and 1 left over
        // from the last segment, the first point lies 1 past the corner.
        engine::Vector3 current = engine::Vec3::MoveTowards(list[i - 1], end, spacing - carry);
        result.push_back(current);
        while (engine::Vec3::Distance(current, end) >= spacing) {
            current = engine::Vec3::MoveTowards(current, end, spacing);
            result.push_back(current);
        }
        carry = engine::Vec3::Distance(current, end);
    }
    // Added whatever the carry, so the result ends exactly on the list's last point.
    result.push_back(list.back());
    return result;
}

// The z part is ignored; (0, 1, 0) gives 90.
float GetRightZAngle(engine::Vector3 direction) {
    return std::atan2(direction.y, direction.x) * 57.29578f;
}

bool IsInRect(engine::Vector3 point, engine::Vector3 rectPosition, engine::Vector3 rectSize) {
    for (int axis = 0; axis < 3; ++axis) {
        // Written as a negated "less than" so that a NaN coordinate counts as outside.
        if (!(std::abs(point[axis] - rectPosition[axis]) < rectSize[axis])) return false;
    }
    return true;
}

// Here t is a length along the unit direction, clamped to the segment. From (0, 0, 0) to (10, 0,
// 0), the point (4, 3, 0) gives (4, 0, 0), and (12, 3, 0) has t = 12 and gives the end b.
engine::Vector3 ClosestPointOnLineSegment(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 ab = b - a;
    const float length = engine::Vec3::Magnitude(ab);
    if (engine::Vec3::SqrMagnitude(ab) < FLT_MIN) return a;
    const engine::Vector3 direction = ab / length;
    const float t = glm::dot(p - a, direction);
    if (t < 0) return a;
    if (t > length) return b;
    return a + direction * t;
}

}  // namespace ZemExtension::Vector3Extension
