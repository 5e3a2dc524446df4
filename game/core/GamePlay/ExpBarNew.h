#pragma once
// The experience bar: a fill and the text "current / needed (p%)".
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlay/BigMoneyNew.h"

class ExpBarNew : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fillImage;  // optional
    engine::Ref<engine::Text> expText;     // optional

    // The percentage has at most two decimals ("45.5%"); an empty maximum shows 0%.
    void UpdateFill(const BigMoneyNew& current, const BigMoneyNew& max);

    void Fields(engine::FieldVisitor& v) {
        v.Field("fillImage", fillImage);
        v.Field("expText", expText);
    }
};
