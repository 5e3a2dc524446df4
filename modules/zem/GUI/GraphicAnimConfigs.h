/*
 * Holds plain settings for fade, move and scale animations, each adding its target value to a
 * shared ease and duration.
 */
#pragma once
// The look of one state of a show/hide animation, with how to get there.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"

namespace ZemExtension {

struct GraphicAnimConfigs {
    engine::Ease Ease = engine::DefaultEase;
    float TimeDo = 0.5f;  // seconds
    // Not virtual: each derived Fields hides this one and must call it, or Ease and TimeDo would
    // be left out of the visit.
    void Fields(engine::FieldVisitor& v) {
        v.Field("Ease", Ease);
        v.Field("TimeDo", TimeDo);
    }
};

struct GraphicFadeConfig : GraphicAnimConfigs {
    float Alpha = 1;  // 0..1
    void Fields(engine::FieldVisitor& v) {
        GraphicAnimConfigs::Fields(v);
        v.Field("Alpha", Alpha);
    }
};

struct MoveConfigs : GraphicAnimConfigs {
    engine::Vector2 AnchorPosition;
    void Fields(engine::FieldVisitor& v) {
        GraphicAnimConfigs::Fields(v);
        v.Field("AnchorPosition", AnchorPosition);
    }
};

struct ScaleConfigs : GraphicAnimConfigs {
    // Defaults to full size, so an untouched configuration leaves the graphic unscaled.
    engine::Vector3 Scale{1, 1, 1};
    void Fields(engine::FieldVisitor& v) {
        GraphicAnimConfigs::Fields(v);
        v.Field("Scale", Scale);
    }
};

}  // namespace ZemExtension
