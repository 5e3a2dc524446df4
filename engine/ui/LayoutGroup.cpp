/*
 * Aligns the block of children within the padded rectangle. Rebuild asks the derived class for its
 * PreferredSize, turns the free space into an offset and passes that to Place, which positions
 * children through SetChildCorner.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::ActiveChildren() const {
    std::vector<RectTransform*> children;
    const Transform& own = transform();
    for (int i = 0; i < own.ChildCount(); ++i) {
        GameObject& child = own.GetChild(i)->gameObject();
        if (!child.ActiveSelf()) continue;
        if (auto* rect = child.GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

void LayoutGroup::Rebuild() {
    const auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Vector2 available =
        rect->Size() - Vector2(padding_.left + padding_.right, padding_.top + padding_.bottom);
    const Vector2 block =
        PreferredSize() - Vector2(padding_.left + padding_.right, padding_.top + padding_.bottom);
    const auto alignment = static_cast<int>(childAlignment_);
    // Column and row of the alignment as 0, 0.5 or 1: value 5 gives (1, 0.5), so free space of 100
    // x 40 shifts the block by (100, 20).
    const Vector2 fraction(static_cast<float>(alignment % 3) / 2, static_cast<float>(alignment / 3) / 2);
    Place(ActiveChildren(), Vector2(padding_.left, padding_.top) + (available - block) * fraction);
}

void LayoutGroup::SetChildCorner(RectTransform& child, Vector2 offset, Vector2 size) {
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.Pivot();
    // Anchored y points up, hence the minus: offset (10, 20), size 100 x 50 and a centred pivot
    // give (60, -45).
    child.SetAnchoredPosition({offset.x + pivot.x * size.x, -(offset.y + (1 - pivot.y) * size.y)});
}

}  // namespace engine
