#pragma once
// Shows a refilling inventory as "quantity/cap" with the count-down to its next unit, and
// offers the get button only while it is not full.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modules/zem/GUI/Widgets/GetPointBar.h"
#include "modules/zem/GUI/Widgets/Timer.h"
#include "modules/zem/Inventory/LimitedInventory.h"

namespace ZemExtension {

class LimitedInventoryBar : public engine::Behaviour {
public:
    std::shared_ptr<LimitedInventory> inventoryData;
    engine::Ref<engine::Button> getButton;
    engine::Ref<engine::Transform> spawnPos;
    engine::Ref<engine::Text> quantityText;
    engine::Ref<engine::GameObject> plusIcon;
    engine::Ref<GetPointBar> getPointBar;
    engine::Ref<Timer> HeartTimer;

    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnAddHeart() { CalculateHeart(); }
    // Pays the refills due, then shows the quantity and, while not full, counts down to the
    // next unit and calculates again at its end.
    void CalculateHeart();

    void Fields(engine::FieldVisitor& v) {
        v.Field("inventoryData", inventoryData);
        v.Field("getButton", getButton);
        v.Field("spawnPos", spawnPos);
        v.Field("quantityText", quantityText);
        v.Field("plusIcon", plusIcon);
        v.Field("getPointBar", getPointBar);
        v.Field("HeartTimer", HeartTimer);
    }
};

}  // namespace ZemExtension
