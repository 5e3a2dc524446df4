/*
 * Picks the weapon in use by scanning the list from its end.
 */
#include "game/core/Datas/ListWeaponDataNew.h"

std::shared_ptr<WeaponDataNew> ListWeaponDataNew::UsingWeapon() const {
    if (Datas.empty()) return nullptr;
    // The index is unsigned, so the scan stops at 1 instead of wrapping below 0; the first weapon
    // needs no unlock check.
    for (size_t i = Datas.size() - 1; i >= 1; --i) {
        if (Datas[i] && Datas[i]->IsUnlocked()) return Datas[i];
    }
    return Datas.front();
}
