#pragma once
// A row of the level-select sample's list: one list of levels per row.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "modules/zem/GUI/ItemView.h"
#include "modules/zem/Samples/SelectLevelItemData.h"

namespace ZemExtension {

class SelectLevelItemRow : public ItemView<ListSelectLevelItemData> {
public:
    engine::Ref<engine::Transform> selectLevelItemParent;
    float CurrentHeight = 0;  // of its rectangle when created
    float CurrentWidth = 0;
    bool isInit = false;

    void Awake() override;
    // After the list bound the row: logs how many levels it holds and marks it initialised.
    void UpdateScrollObject(const ListSelectLevelItemData& item, int index);

    void Fields(engine::FieldVisitor& v) { v.Field("selectLevelItemParent", selectLevelItemParent); }
};

}  // namespace ZemExtension
