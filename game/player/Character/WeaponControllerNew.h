#pragma once
// Shows the model of the equipped weapon (the weapon list's one in use at start) and hides the
// others.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/core/Datas/ListWeaponDataNew.h"
#include "game/player/Character/WeaponNew.h"

class WeaponControllerNew : public engine::Behaviour {
public:
    std::vector<engine::Ref<WeaponNew>> weapons;
    std::shared_ptr<ListWeaponDataNew> database;

    const std::shared_ptr<WeaponDataNew>& EquipedWeaponData() const { return equipedWeaponData; }

    void Start() override;

    // The model of the same ID, else the first; nothing at all without weapon models.
    void ActiveWeapon(const std::shared_ptr<WeaponDataNew>& data);
    WeaponNew* GetWeapon(const WeaponDataNew* data) const;
    void OffAllWeapon();

    void Fields(engine::FieldVisitor& v) {
        v.Field("weapons", weapons);
        v.Field("database", database);
    }

private:
    std::shared_ptr<WeaponDataNew> equipedWeaponData;
};
