/*
 * Turns the pivot into two offsets and adds them to one coordinate. With distance 4 they are 0 and
 * 4 for Positive, -2 and 2 for Center, -4 and 0 for Negative.
 */
#include "modules/zem/Animations/AnimMovePath.h"

namespace ZemExtension {

std::array<engine::Vector3, 2> AnimMovePath(engine::Vector3 from, float distance, AnimAxis axis,
                                            AnimPivot pivot, bool reverse) {
    float start = 0;
    float end = distance;
    if (pivot == AnimPivot::Center) {
        start = -distance / 2;
        end = distance / 2;
    } else if (pivot == AnimPivot::Negative) {
        start = -distance;
        end = 0;
    }
    engine::Vector3 a = from;
    engine::Vector3 b = from;
    // The axis values 0, 1 and 2 serve as vector indices.
    const int index = static_cast<int>(axis);
    a[index] += start;
    b[index] += end;
    if (reverse) return {b, a};
    return {a, b};
}

}  // namespace ZemExtension
