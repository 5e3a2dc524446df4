/*
 * Lays children end to end along one axis. PreferredSize and Place both measure through ChildSize,
 * so a stretched child counts the same in each.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 LinearLayoutGroup::ChildSize(const RectTransform& child) const {
    Vector2 size = child.Size();
    if (stretchAcross_) {
        const auto* own = GetComponent<RectTransform>();
        const RectOffset& p = Padding();
        const int across = axis_ == Axis::Vertical ? 0 : 1;
        // Replaces the child's own extent across the axis, so repeated rebuilds give the same
        // result.
        size[across] = own->Size()[across] - (across == 0 ? p.left + p.right : p.top + p.bottom);
    }
    return size;
}

Vector2 LinearLayoutGroup::PreferredSize() const {
    const int along = axis_ == Axis::Horizontal ? 0 : 1;
    Vector2 size(0, 0);
    const auto children = ActiveChildren();
    for (const RectTransform* child : children) {
        const Vector2 s = ChildSize(*child);
        size[along] += s[along];
        // Lengths add up along the axis while the largest counts across it: heights 30 and 50 with
        // spacing 10 make 90.
        size[1 - along] = std::max(size[1 - along], s[1 - along]);
    }
    // The check matters: with no children, the unsigned size minus one would wrap to a huge count.
    if (!children.empty()) size[along] += spacing_ * static_cast<float>(children.size() - 1);
    const RectOffset& p = Padding();
    return size + Vector2(p.left + p.right, p.top + p.bottom);
}

void LinearLayoutGroup::Place(const std::vector<RectTransform*>& children, Vector2 blockOffset) {
    const int along = axis_ == Axis::Horizontal ? 0 : 1;
    Vector2 at = blockOffset;
    for (RectTransform* child : children) {
        const Vector2 size = ChildSize(*child);
        SetChildCorner(*child, at, size);
        // Only the position along the axis advances, so children share the block's left or top
        // edge.
        at[along] += size[along] + spacing_;
    }
}

}  // namespace engine
