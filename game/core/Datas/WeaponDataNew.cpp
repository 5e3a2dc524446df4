/*
 * Decides whether a weapon's materials are held and, if they are, spends them and owns the weapon.
 * CanOwn totals the need per item ID before comparing it with the held quantity. TryOwn runs the
 * check, the consumption and the ownership in that order, so a failed check spends nothing.
 */
#include "game/core/Datas/WeaponDataNew.h"

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

// Two entries asking 3 and 4 of the same item make a need of 7, so holding 5 fails although each
// entry alone would pass. An empty material list passes.
bool WeaponDataNew::CanOwn() const {
    struct Need {
        const ItemDataQXNew* item;
        int64_t quantity;
    };
    std::map<std::string, Need> needs;  // by item ID: the store keeps one count per ID
    for (size_t i = 0; i < RequireMaterials.size(); ++i) {
        const auto& material = RequireMaterials[i];
        if (!material.Data || material.Quantity < 0) {
            engine::Log::Warning(engine::Format(
                "Weapon '{0}': material {1} has no item or a negative quantity, so it cannot be crafted", ID,
                i));
            return false;
        }
        // try_emplace inserts a total of 0 only for a new ID and otherwise returns the entry
        // already there, so the addition below works for first and repeated entries alike.
        Need& need = needs.try_emplace(material.Data->ID, Need{material.Data.get(), 0}).first->second;
        need.quantity += material.Quantity;
    }
    for (const auto& [id, need] : needs) {
        if (need.item->Quantity() < need.quantity) return false;
    }
    return true;
}

// Does no check of held amounts, so it relies on CanOwn having passed. A repeated item is consumed
// once per entry, which adds up to the total CanOwn compared.
void WeaponDataNew::ConsumeMaterials() {
    for (const auto& material : RequireMaterials) {
        if (material.Data) material.Data->Consume(material.Quantity);
    }
}

bool WeaponDataNew::TryOwn() {
    if (!CanOwn()) return false;
    ConsumeMaterials();
    Own("");
    return true;
}
