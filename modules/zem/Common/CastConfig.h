#pragma once
// An authored cast from a point given in a transform's local axes.
#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Layers.h"
#include "engine/core/Vector.h"

namespace ZemExtension {

struct CastConfig {
    engine::LayerMask Layer = engine::LayerMask::All();
    float Distance = 0;                    // metres
    engine::Vector3 StartOffset{0, 0, 0};  // local axes
    engine::Vector3 Direction{0, 0, 0};    // local axes
    engine::Color GizmosColor = engine::Color::White();

    void Fields(engine::FieldVisitor& v) {
        int mask = static_cast<int>(Layer.value);
        v.Field("Layer", mask);
        Layer.value = static_cast<uint32_t>(mask);
        v.Field("Distance", Distance);
        v.Field("StartOffset", StartOffset);
        v.Field("Direction", Direction);
        v.Field("GizmosColor", GizmosColor);
    }
};

struct SphereCastConfig : CastConfig {
    float Radius = 0;  // metres

    void Fields(engine::FieldVisitor& v) {
        CastConfig::Fields(v);
        v.Field("Radius", Radius);
    }
};

}  // namespace ZemExtension
