#pragma once
// How the brain moves from one live camera to the next.
#include "engine/core/FieldVisitor.h"

namespace engine {

struct CameraBlend {
    enum class Style { Cut, Linear, EaseInOut };
    Style style = Style::EaseInOut;
    float time = 2;  // seconds; 0 or less cuts

    void Fields(FieldVisitor& v) {
        v.Field("style", style);
        v.Field("time", time);
    }

    bool IsCut() const { return style == Style::Cut || time <= 0; }
    // The blend weight of the new camera after elapsed seconds, in [0, 1].
    float Weight(float elapsed) const;
};

}  // namespace engine
