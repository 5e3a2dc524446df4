#pragma once
// Matches the canvas scaler to the height on screens wider than the design ratio, else to
// the width. Once, when created.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"

namespace ZemExtension {

class AutoMatchCanvas : public engine::Behaviour {
public:
    float defaultWidth = 720;
    float defaultHeight = 1280;

    void Awake() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("defaultWidth", defaultWidth);
        v.Field("defaultHeight", defaultHeight);
    }
};

}  // namespace ZemExtension
