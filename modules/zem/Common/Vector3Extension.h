#pragma once
// 3D point and polyline helpers. Angles in degrees; random ranges include both ends.
#include <vector>

#include "engine/core/Vector.h"

namespace ZemExtension::Vector3Extension {

bool IsInRange(engine::Vector3 position, engine::Vector3 target, float range);  // inclusive
engine::Vector3 GetRandomInRange(engine::Vector3 pos, float rangeX, float rangeY, float rangeZ);
engine::Vector3 GetRandomInRange(engine::Vector3 pos, float range);
// Halves go to the even neighbour; computed in double precision.
engine::Vector3 Round(engine::Vector3 vector3, int decimalPlaces);
engine::Vector3 GetProjectionPoint(engine::Vector3 point, engine::Vector3 lineVect,
                                   engine::Vector3 linePoint);
engine::Vector3 GetMiddlePoint(engine::Vector3 pointA, engine::Vector3 pointB);
// direction turned about up by -angle, +angle, then numOfRay steps from -angle to +angle.
std::vector<engine::Vector3> GetConeDirections(engine::Vector3 direction, float angle, int numOfRay);
float TotalDistance(const std::vector<engine::Vector3>& points);
// Resamples a polyline at even spacing; distance at least 0.015.
std::vector<engine::Vector3> Split(const std::vector<engine::Vector3>& list, float distance);
std::vector<engine::Vector3> Split(const std::vector<engine::Vector3>& list, int pointCount);
float GetRightZAngle(engine::Vector3 direction);  // (-180, 180] from +X in the x-y plane
// Strictly inside on every axis; rectSize is a half-extent.
bool IsInRect(engine::Vector3 point, engine::Vector3 rectPosition, engine::Vector3 rectSize);
engine::Vector3 ClosestPointOnLineSegment(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b);

}  // namespace ZemExtension::Vector3Extension
