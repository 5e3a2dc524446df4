#pragma once
// How far an arm reaches, what its shots can hit, and its sounds.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Layers.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Template.h"

class GrabArmConfigNew : public engine::DataAsset {
public:
    float fireDistance = 20;  // units
    engine::LayerMask obstacleLayer = engine::LayerMask::None();
    std::shared_ptr<engine::Template> interactEffect;  // pooled; where a shot hits no usable target
    std::shared_ptr<engine::AudioClip> equipSound;
    std::shared_ptr<engine::AudioClip> fireSound;
    std::shared_ptr<engine::AudioClip> returnSound;
    std::shared_ptr<engine::AudioClip> backSound;  // carried, not played

    void Fields(engine::FieldVisitor& v) override {
        v.Field("fireDistance", fireDistance);
        int mask = static_cast<int>(obstacleLayer.value);
        v.Field("obstacleLayer", mask);
        obstacleLayer.value = static_cast<uint32_t>(mask);
        v.Field("interactEffect", interactEffect);
        v.Field("equipSound", equipSound);
        v.Field("fireSound", fireSound);
        v.Field("returnSound", returnSound);
        v.Field("backSound", backSound);
    }
};
