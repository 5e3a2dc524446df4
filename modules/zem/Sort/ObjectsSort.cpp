/*
 * Each enabled axis is laid out on its own with its own distance, so enabling X and Y together
 * places the children on a diagonal.
 */
#include "modules/zem/Sort/ObjectsSort.h"

namespace ZemExtension {

void ObjectsSort::Sort() {
    if (sortByX) SortExtension::SortChildByX(transform(), sortMode, distanceBetweenX);
    if (sortByY) SortExtension::SortChildByY(transform(), sortMode, distanceBetweenY);
    if (sortByZ) SortExtension::SortChildByZ(transform(), sortMode, distanceBetweenZ);
}

}  // namespace ZemExtension
