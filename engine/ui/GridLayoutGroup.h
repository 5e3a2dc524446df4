#pragma once
// Children in equal cells, filled row by row from the top-left.
#include "engine/core/FieldVisitor.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    void Fields(FieldVisitor& v) {
        LayoutGroup::Fields(v);
        v.Field("cellSize", cellSize_);
        v.Field("spacing", spacing_);
        v.Field("columnCount", columnCount_);
    }

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
    // Columns per row; 0 fits as many as the padded width holds (at least one).
    int ColumnCount() const { return columnCount_; }
    void SetColumnCount(int count) { columnCount_ = count; }

    Vector2 PreferredSize() const override;

protected:
    void Place(const std::vector<RectTransform*>& children, Vector2 blockOffset) override;

private:
    int Columns(size_t childCount) const;

    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    int columnCount_ = 0;
};

}  // namespace engine
