#pragma once
#include <cstdint>

namespace ZemExtension::NumberExtension {

bool InRange(float value, float min, float max);  // inclusive
// Mebibytes, rounded up.
int64_t GetMbSize(int64_t byteSize);
// Sign (1, -1 or 0) of the turn from sourceAngle to otherAngle, in degrees.
int CompareAngle(float sourceAngle, float otherAngle);

}  // namespace ZemExtension::NumberExtension
