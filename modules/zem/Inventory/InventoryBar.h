#pragma once
// Shows an inventory's quantity and plays the icon flight into it.
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "modules/zem/GUI/Widgets/GetPointBar.h"
#include "modules/zem/Inventory/InventoryData.h"

namespace ZemExtension {

class InventoryBar : public engine::Behaviour {
public:
    std::shared_ptr<InventoryData> data;
    engine::Ref<engine::Text> quantityText;
    engine::Ref<GetPointBar> getPointBar;
    std::shared_ptr<engine::AudioClip> getSound;

    void Start() override;
    void UpdateQuantities();
    // Five icons fly from position into the bar; then the sound, complete and the quantity
    // shown again. The caller adds the quantities itself; the flight does not show them.
    void Get(engine::Vector3 position, int quantities, std::function<void()> complete);

    void Fields(engine::FieldVisitor& v) {
        v.Field("data", data);
        v.Field("quantityText", quantityText);
        v.Field("getPointBar", getPointBar);
        v.Field("getSound", getSound);
    }
};

}  // namespace ZemExtension
