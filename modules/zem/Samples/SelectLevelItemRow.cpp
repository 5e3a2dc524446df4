/*
 * The row copies its rectangle's size at Awake, so later layout changes do not reach CurrentHeight
 * and CurrentWidth; binding data only logs and sets a flag, and creates no level items.
 */
#include "modules/zem/Samples/SelectLevelItemRow.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace ZemExtension {

void SelectLevelItemRow::Awake() {
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        CurrentHeight = rect->GetRect().height;
        CurrentWidth = rect->GetRect().width;
    }
}

void SelectLevelItemRow::UpdateScrollObject(const ListSelectLevelItemData& item, int /*index*/) {
    engine::Log::Info(engine::Format("{0}", item.datas.size()));
    isInit = true;
}

}  // namespace ZemExtension
