/*
 * The three axis functions differ only in the setter they pass to Sort, which spaces the children
 * evenly in child order. The anchor decides just where the first child goes; a negative distance
 * runs the row the other way.
 */
#include "modules/zem/Sort/SortExtension.h"

#include "modules/zem/Common/TransformExtension.h"

namespace ZemExtension::SortExtension {

void SortChildByX(engine::Transform& target, SortAnchor mode, float distance) {
    Sort(target, mode, distance,
         [](engine::Transform& c, float v) { TransformExtension::SetLocalPositionX(c, v); });
}

void SortChildByY(engine::Transform& target, SortAnchor mode, float distance) {
    Sort(target, mode, distance,
         [](engine::Transform& c, float v) { TransformExtension::SetLocalPositionY(c, v); });
}

void SortChildByZ(engine::Transform& target, SortAnchor mode, float distance) {
    Sort(target, mode, distance,
         [](engine::Transform& c, float v) { TransformExtension::SetLocalPositionZ(c, v); });
}

void Sort(engine::Transform& tranform, SortAnchor mode, float distance,
          const std::function<void(engine::Transform& child, float value)>& callback) {
    // The count is read once, so the callback must not remove children.
    const int count = tranform.ChildCount();
    const float start = GetStartPosBySortMode(mode, count, distance);
    for (int i = 0; i < count; ++i)
        callback(*tranform.GetChild(i), start + distance * i);
}

float GetStartPosBySortMode(SortAnchor mode, int totalChildCount, float distance) {
    // The start that puts the final child at 0. Four children 2 apart give -6: First runs from 0
    // to 6, Middle from -3 to 3, Last from -6 to 0.
    const float last = (1 - totalChildCount) * distance;
    switch (mode) {
        case SortAnchor::First:
            return 0;
        case SortAnchor::Middle:
            return last / 2;
        case SortAnchor::Last:
            return last;
    }
    // Reached only by a value outside the enum, which is then laid out like First.
    return 0;
}

}  // namespace ZemExtension::SortExtension
