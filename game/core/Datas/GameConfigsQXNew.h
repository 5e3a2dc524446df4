#pragma once
// The game's sounds and the settings of its two views.
#include <memory>

#include "engine/data/DataAsset.h"
#include "game/core/Datas/GameAudioConfigQXNew.h"
#include "game/core/Datas/ViewConfigs.h"

class GameConfigsQXNew : public engine::DataAsset {
public:
    std::shared_ptr<GameAudioConfigQXNew> Audio;
    ViewConfigs TPSConfigs;
    ViewConfigs FPSConfigs;

    void Fields(engine::FieldVisitor& v) override {
        v.Field("Audio", Audio);
        v.Field("TPSConfigs", TPSConfigs);
        v.Field("FPSConfigs", FPSConfigs);
    }
};
