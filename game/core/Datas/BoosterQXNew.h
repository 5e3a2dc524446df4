#pragma once
// A timed power the player gets for TimeUse seconds of game time; each kind switches its own
// power on and off on the player.
#include <memory>
#include <string>

#include "engine/data/Template.h"
#include "modules/zem/Datas/BaseData.h"

class PlayerQXNew;

class BoosterQXNew : public ZemExtension::BaseData {
public:
    std::string Usage;
    std::shared_ptr<engine::Template> ModelPrefab;  // spawned from the pool
    int TimeUse = 0;                                // seconds of game time
    int Price = 0;                                  // coins, shown in offers

    virtual void Boost(PlayerQXNew& player) = 0;
    virtual void RemoveBoost(PlayerQXNew& player) = 0;

    void Fields(engine::FieldVisitor& v) override {
        BaseData::Fields(v);
        v.Field("Usage", Usage);
        v.Field("ModelPrefab", ModelPrefab);
        v.Field("TimeUse", TimeUse);
        v.Field("Price", Price);
    }
};
