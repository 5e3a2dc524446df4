/*
 * Picks the fixed factor or derives one from the screen's ratio to the reference size.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::FactorFor(Vector2 screenSize) const {
    float factor = scaleFactor_;
    if (mode_ == ScaleMode::ScaleWithScreenSize) {
        if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
        const float byWidth = std::log2(screenSize.x / referenceResolution_.x);
        const float byHeight = std::log2(screenSize.y / referenceResolution_.y);
        const float match = std::clamp(match_, 0.0f, 1.0f);
        // A 1600 by 600 screen against 800 by 600 gives logs 1 and 0, so match 0.5 yields 2^0.5,
        // about 1.41.
        factor = std::exp2(byWidth + (byHeight - byWidth) * match);
    }
    // A zero-sized screen makes the logs infinite and is caught here.
    return std::isfinite(factor) && factor > 0 ? factor : 1;
}

}  // namespace engine
