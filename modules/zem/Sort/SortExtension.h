#pragma once
// Lays out a transform's direct children in a row along one axis.
#include <functional>

#include "engine/core/Transform.h"

namespace ZemExtension {

// First: from 0 forwards; Middle: centred on 0; Last: ending at 0.
enum class SortAnchor { First = 0, Middle = 1, Last = 2 };

namespace SortExtension {

void SortChildByX(engine::Transform& target, SortAnchor mode, float distance);
void SortChildByY(engine::Transform& target, SortAnchor mode, float distance);
void SortChildByZ(engine::Transform& target, SortAnchor mode, float distance);
// Calls callback(child, value) for each direct child, value stepping by distance.
void Sort(engine::Transform& tranform, SortAnchor mode, float distance,
          const std::function<void(engine::Transform& child, float value)>& callback);
float GetStartPosBySortMode(SortAnchor mode, int totalChildCount, float distance);

}  // namespace SortExtension
}  // namespace ZemExtension
