#pragma once
// A weapon model on the player, shown while its weapon is equipped.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "game/core/Datas/WeaponDataNew.h"

class WeaponNew : public engine::Behaviour {
public:
    std::shared_ptr<WeaponDataNew> Data;

    void Fields(engine::FieldVisitor& v) { v.Field("Data", Data); }
};
