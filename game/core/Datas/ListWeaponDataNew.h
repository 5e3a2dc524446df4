#pragma once
#include <memory>

#include "game/core/Datas/WeaponDataNew.h"
#include "modules/zem/Datas/ListBaseData.h"

class ListWeaponDataNew : public ZemExtension::ListBaseData<WeaponDataNew> {
public:
    // The last unlocked weapon after the first; the first otherwise (null for an empty list).
    std::shared_ptr<WeaponDataNew> UsingWeapon() const;
};
