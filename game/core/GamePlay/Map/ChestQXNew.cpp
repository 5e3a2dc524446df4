/*
 * Opens a chest's lid parts and activates its contents once they have all reported. A use waits
 * for the reports, while Init sets the lids directly and releases at once.
 */
#include "game/core/GamePlay/Map/ChestQXNew.h"

#include <memory>
#include <vector>

void ChestQXNew::Init(bool startState) {
    for (const auto& toggle : toggles) {
        if (TogglerNew* toggler = toggle.Get()) toggler->SetState(startState);
    }
    if (startState) ReleaseItems();
}

void ChestQXNew::BeInteract(PlayerQXNew& /*player*/) {
    // Disables the collider before the lids start moving, so the chest no longer counts as
    // interactable while it opens.
    SetInteractable(false);
    // Empty references are left out here, because a part that cannot report would keep the count
    // from reaching the total.
    std::vector<TogglerNew*> parts;
    for (const auto& toggle : toggles) {
        if (TogglerNew* toggler = toggle.Get()) parts.push_back(toggler);
    }
    // Without lid parts there is nothing to wait for.
    if (parts.empty()) {
        ReleaseItems();
        return;
    }
    // The counter is shared by the callbacks because they may outlive this call. With three parts,
    // the first two reports return early and the third releases the items.
    auto reports = std::make_shared<size_t>(0);
    const size_t total = parts.size();
    const engine::Ref<ChestQXNew> self(this);
    for (TogglerNew* toggler : parts) {
        toggler->Open([self, reports, total] {
            if (++*reports != total) return;
            if (ChestQXNew* chest = self.Get()) chest->ReleaseItems();
        });
    }
}

void ChestQXNew::ReleaseItems() {
    for (const auto& item : insideItems) {
        if (ChestItemQXNew* content = item.Get()) content->Activate();
    }
}
