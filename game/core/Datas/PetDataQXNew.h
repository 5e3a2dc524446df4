#pragma once
#include <memory>
#include <string>

#include "engine/data/Template.h"
#include "modules/zem/Datas/BaseData.h"

class PetDataQXNew : public ZemExtension::BaseData {
public:
    std::string petName;
    float bonusDamage = 0;  // the share of damage the pet adds
    std::shared_ptr<engine::Template> prefab;
    float hatchRate = 0;  // its weight in the egg draw

    void Fields(engine::FieldVisitor& v) override {
        BaseData::Fields(v);
        v.Field("petName", petName);
        v.Field("bonusDamage", bonusDamage);
        v.Field("prefab", prefab);
        v.Field("hatchRate", hatchRate);
    }
};
