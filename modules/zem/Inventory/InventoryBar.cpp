/*
 * Redraws the saved quantity at start and on each change event whose inventory has the same ID,
 * even if it is another object.
 */
#include "modules/zem/Inventory/InventoryBar.h"

#include "engine/core/Format.h"
#include "modules/zem/Packages/Audio/AudioManager.h"

namespace ZemExtension {

void InventoryBar::Start() {
    UpdateQuantities();
    // Owned by this bar, so a destroyed bar is never called.
    InventoryData::OnChangeQuantity().Subscribe(*this, [this](InventoryData& changed, bool) {
        if (data && changed.HasSameID(*data)) UpdateQuantities();
    });
}

void InventoryBar::UpdateQuantities() {
    if (data && quantityText) quantityText->SetText(engine::Format("{0}", data->Quantity()));
}

void InventoryBar::Get(engine::Vector3 position, int /*quantities*/, std::function<void()> complete) {
    engine::Ref<InventoryBar> self(*this);
    auto finish = [self, complete = std::move(complete)] {
        // A bar destroyed in mid-flight drops the whole ending, complete included.
        if (!self) return;
        if (AudioManager* audio = AudioManager::Ins()) audio->PlaySFX(self->getSound);
        if (complete) complete();
        // Read after complete, so a quantity added inside it is shown. Without a getPointBar the
        // same ending runs at once.
        self->UpdateQuantities();
    };
    if (getPointBar)
        getPointBar->Get(5, position, {}, std::move(finish));
    else
        finish();
}

}  // namespace ZemExtension
