/*
 * Checks where layout groups put their children and what size they ask for. Children are added to
 * a 300 x 400 list, laid out either by a Step or by a direct Rebuild, and then measured from the
 * list's top-left corner with y growing downward. Expected numbers therefore read like the
 * padding, spacing and sizes that produce them.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class LayoutGroupTest : public testing::UiFixture {
protected:
    LayoutGroupTest() {
        Canvas& canvas = MakeCanvas();
        list = &MakeRect("list", canvas, {0, 0}, {300, 400});
        Step();
    }
    // Rows of the given heights, 100 wide.
    std::vector<RectTransform*> AddRows(std::initializer_list<float> heights) {
        std::vector<RectTransform*> rows;
        // Repeated calls add to the same list, after the rows already there.
        for (float h : heights)
            rows.push_back(&MakeRect("row", *list, {0, 0}, {100, h}));
        return rows;
    }
    // A rectangle's top-left corner relative to the list's top-left, +y down.
    Vector2 Corner(const RectTransform& rect) const {
        // Index 1 is the top-left corner. World y grows upward, so y is subtracted the other way
        // round to make down positive.
        const auto corners = rect.GetWorldCorners();
        const auto frame = list->GetWorldCorners();
        return {corners[1].x - frame[1].x, frame[1].y - corners[1].y};
    }
    RectTransform* list;
};

TEST_F(LayoutGroupTest, ColumnStacksActiveChildrenWithPaddingSpacingAndAlignment) {
    auto& group = list->gameObject().AddComponent<LinearLayoutGroup>();
    group.SetPadding({10, 10, 20, 0});
    group.SetSpacing(5);
    auto rows = AddRows({30, 50, 40});
    rows[1]->gameObject().SetActive(false);
    Step();
    EXPECT_EQ(Corner(*rows[0]), Vector2(10, 20));
    // 20 padding + 30 first row + 5 spacing = 55: the inactive row takes up neither height nor
    // spacing.
    EXPECT_EQ(Corner(*rows[2]), Vector2(10, 55));
    // 10 + 100 + 10 wide and 20 + 30 + 5 + 40 high.
    EXPECT_EQ(group.PreferredSize(), Vector2(120, 95));

    group.SetChildAlignment(TextAnchor::MiddleCenter);
    group.Rebuild();
    // Block of 100 x 75 centred in the padded 280 x 380 area.
    EXPECT_EQ(Corner(*rows[0]), Vector2(100, 172.5f));
    group.SetStretchAcross(true);
    group.Rebuild();
    EXPECT_EQ(rows[2]->Size(), Vector2(280, 40));
}

TEST_F(LayoutGroupTest, RowPlacesChildrenLeftToRight) {
    auto& group = list->gameObject().AddComponent<LinearLayoutGroup>();
    group.SetAxis(LinearLayoutGroup::Axis::Horizontal);
    group.SetSpacing(10);
    auto rows = AddRows({30, 50});
    rows[0]->SetPivot({0, 0});  // pivots do not move the cells
    group.Rebuild();
    EXPECT_EQ(Corner(*rows[0]), Vector2(0, 0));
    // Rows are 100 wide, plus 10 spacing.
    EXPECT_EQ(Corner(*rows[1]), Vector2(110, 0));
}

TEST_F(LayoutGroupTest, GridFillsRowsOfAsManyCellsAsFit) {
    auto& grid = list->gameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({80, 60});
    grid.SetSpacing({10, 5});
    auto cells = AddRows({1, 1, 1, 1});
    grid.Rebuild();  // (300 + 10) / 90: three columns
    EXPECT_EQ(Corner(*cells[2]), Vector2(180, 0));
    // The fourth cell wraps to the second row, at 60 + 5.
    EXPECT_EQ(Corner(*cells[3]), Vector2(0, 65));
    EXPECT_EQ(cells[3]->Size(), Vector2(80, 60));
    // 3 x 80 + 2 x 10 wide, 2 x 60 + 5 high.
    EXPECT_EQ(grid.PreferredSize(), Vector2(260, 125));
    grid.SetColumnCount(2);
    // Four cells in two columns still make two rows, so only the width changes, and no Rebuild is
    // needed to read it.
    EXPECT_EQ(grid.PreferredSize(), Vector2(170, 125));
}

TEST_F(LayoutGroupTest, FitterSizesTheListToItsRowsWithinTheFrame) {
    auto& group = list->gameObject().AddComponent<LinearLayoutGroup>();
    auto& fitter = list->gameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    AddRows({30, 50});
    Step();
    // Only the vertical fit is set, so the width stays 300 while the height becomes 30 + 50.
    EXPECT_EQ(list->Size(), Vector2(300, 80));
    AddRows({20});
    Step();
    EXPECT_EQ(list->Size(), Vector2(300, 100));
    EXPECT_EQ(group.PreferredSize().y, 100);
}

}  // namespace
}  // namespace engine
