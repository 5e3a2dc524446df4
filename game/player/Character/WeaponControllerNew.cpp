/*
 * Picks a model for the requested weapon data, hides the whole list and then shows that one.
 */
#include "game/player/Character/WeaponControllerNew.h"

#include "engine/core/GameObject.h"

void WeaponControllerNew::Start() {
    ActiveWeapon(database ? database->UsingWeapon() : nullptr);
}

void WeaponControllerNew::ActiveWeapon(const std::shared_ptr<WeaponDataNew>& data) {
    WeaponNew* weapon = GetWeapon(data.get());
    // Checked before anything changes, so without a model the equipped data and the visible state
    // stay as they were.
    if (!weapon) return;
    // Stores the data asked for, even null, also when GetWeapon fell back to the first model.
    equipedWeaponData = data;
    OffAllWeapon();
    weapon->gameObject().SetActive(true);
}

WeaponNew* WeaponControllerNew::GetWeapon(const WeaponDataNew* data) const {
    WeaponNew* first = nullptr;
    for (const engine::Ref<WeaponNew>& weapon : weapons) {
        if (!weapon) continue;
        if (!first) first = weapon.Get();
        if (data && weapon->Data && weapon->Data->HasSameID(*data)) return weapon.Get();
    }
    return first;
}

void WeaponControllerNew::OffAllWeapon() {
    for (const engine::Ref<WeaponNew>& weapon : weapons) {
        if (weapon) weapon->gameObject().SetActive(false);
    }
}
