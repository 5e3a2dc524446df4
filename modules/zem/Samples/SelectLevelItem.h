#pragma once
// One entry of the level-select sample: shows its level number.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "modules/zem/Samples/SelectLevelItemData.h"

namespace ZemExtension {

class SelectLevelItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> levelText;

    void SetUp(const SelectLevelItemData& data) {
        if (levelText) levelText->SetText(std::to_string(data.id));
    }

    void Fields(engine::FieldVisitor& v) { v.Field("levelText", levelText); }
};

}  // namespace ZemExtension
