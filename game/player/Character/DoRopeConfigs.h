#pragma once
// The rope swing's settings: what stops a swing, how fast it runs and where on the rope it aims.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Layers.h"
#include "engine/core/Vector.h"

struct DoRopeConfigs {
    engine::LayerMask ObstacleLayer = engine::LayerMask::None();
    float DoRopeSpeed = 0;                  // units per second along the swing
    engine::Vector3 DoRopeOffset{0, 0, 0};  // added to the rope point

    void Fields(engine::FieldVisitor& v) {
        int mask = static_cast<int>(ObstacleLayer.value);
        v.Field("ObstacleLayer", mask);
        ObstacleLayer.value = static_cast<uint32_t>(mask);
        v.Field("DoRopeSpeed", DoRopeSpeed);
        v.Field("DoRopeOffset", DoRopeOffset);
    }
};
