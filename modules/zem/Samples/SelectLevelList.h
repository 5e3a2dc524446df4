#pragma once
// The level-select sample's list: rows of levels in a scroll view's content.
#include "modules/zem/GUI/ListItemView.h"
#include "modules/zem/Samples/SelectLevelItemRow.h"

namespace ZemExtension {

class SelectLevelList : public ListItemView<SelectLevelItemRow, ListSelectLevelItemData> {
protected:
    void OnItemDisplayed(SelectLevelItemRow& row, int index) override {
        row.UpdateScrollObject(row.HoldingData(), index);
    }
};

}  // namespace ZemExtension
