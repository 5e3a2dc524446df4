/*
 * Sizes and places a grid of equal cells. Measuring and placing both take their column count from
 * Columns, so the block that LayoutGroup aligns matches the cells laid out.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::Columns(size_t childCount) const {
    int columns = columnCount_;
    if (columns <= 0) {
        const auto* own = GetComponent<RectTransform>();
        const float width = own ? own->Size().x - Padding().left - Padding().right : 0;
        const float step = cellSize_.x + spacing_.x;
        // The last column has no gap after it, hence the added spacing: width 320, cells 100 and
        // gap 10 give 330 / 110 = 3.
        columns = step > 0 ? static_cast<int>(std::floor((width + spacing_.x) / step)) : 1;
    }
    // Never more columns than children, so a short row is aligned by its real width; never below
    // 1, as callers divide by it.
    return std::clamp(columns, 1, std::max(1, static_cast<int>(childCount)));
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const size_t count = ActiveChildren().size();
    const int columns = Columns(count);
    // Rounds up: 7 children in 3 columns take 9 / 3 = 3 rows.
    const int rows = static_cast<int>((count + columns - 1) / columns);
    const RectOffset& p = Padding();
    auto extent = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.0f; };
    return {extent(count ? columns : 0, cellSize_.x, spacing_.x) + p.left + p.right,
            extent(rows, cellSize_.y, spacing_.y) + p.top + p.bottom};
}

void GridLayoutGroup::Place(const std::vector<RectTransform*>& children, Vector2 blockOffset) {
    const int columns = Columns(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        const Vector2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
        SetChildCorner(*children[i], blockOffset + cell * (cellSize_ + spacing_), cellSize_);
    }
}

}  // namespace engine
