#pragma once
// One row of the level table: what it takes to leave the level and what the player has in it.
// The amounts are authored as suffixed decimal texts ("1.2K").
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "game/core/Datas/SkinDataQXNew.h"
#include "game/core/GamePlay/BigMoneyNew.h"
#include "modules/zem/Datas/BaseData.h"

class LevelDataQXNew : public ZemExtension::BaseData {
public:
    int level = 0;
    std::string requiredExp;  // to leave this level
    std::string damage;
    std::string maxHealth;
    std::shared_ptr<SkinDataQXNew> skinData;
    std::shared_ptr<engine::AudioClip> sound;  // played when the level is reached

    // The texts read as big numbers; an unreadable text reads as zero.
    BigMoneyNew requiredExpBig() const;
    BigMoneyNew damageBig() const;
    BigMoneyNew maxHealthBig() const;

    void Fields(engine::FieldVisitor& v) override {
        BaseData::Fields(v);
        v.Field("level", level);
        v.Field("requiredExp", requiredExp);
        v.Field("damage", damage);
        v.Field("maxHealth", maxHealth);
        v.Field("skinData", skinData);
        v.Field("sound", sound);
    }
};
