#pragma once
// The bar of a health component: a fill image and a "current / maximum" text.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlay/BigMoneyNew.h"

class HealthBarNew : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> healthText;   // rich text; written when set
    engine::Ref<engine::Text> healthTextP;  // plain text; written only without healthText

    // The fill is current / max clamped to [0, 1]; a bar without a fill image shows only text.
    void UpdateFill(const BigMoneyNew& current, const BigMoneyNew& max);

    void Fields(engine::FieldVisitor& v) {
        v.Field("fillImage", fillImage);
        v.Field("healthText", healthText);
        v.Field("healthTextP", healthTextP);
    }
};
