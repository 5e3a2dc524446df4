/*
 * Range, size and angle arithmetic without any state.
 */
#include "modules/zem/Common/NumberExtension.h"

namespace ZemExtension::NumberExtension {

bool InRange(float value, float min, float max) {
    return min <= value && value <= max;
}

int64_t GetMbSize(int64_t byteSize) {
    constexpr int64_t mebibyte = 1048576;
    // Adding one less than the divisor rounds up: 1 byte gives 1, 1048577 bytes give 2.
    return (byteSize + mebibyte - 1) / mebibyte;
}

int CompareAngle(float sourceAngle, float otherAngle) {
    float difference = otherAngle - sourceAngle;
    // Takes the shorter way round: 350 to 10 is -340, corrected to 20, so 1.
    if (difference < -180) difference += 360;
    if (difference > 180) difference -= 360;
    return difference > 0 ? 1 : difference < 0 ? -1 : 0;
}

}  // namespace ZemExtension::NumberExtension
