/*
 * Turns elapsed blend time into a weight, either linear or eased at both ends.
 */
#include "engine/camera/CameraBlend.h"

#include "engine/core/Mathf.h"

namespace engine {

float CameraBlend::Weight(float elapsed) const {
    if (IsCut()) return 1;
    // IsCut has ruled out a time of 0. A t of 0.25 eases to 0.15625.
    float t = Mathf::Clamp01(elapsed / time);
    return style == Style::Linear ? t : t * t * (3 - 2 * t);
}

}  // namespace engine
