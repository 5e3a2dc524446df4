#pragma once
// How many screen pixels one canvas unit covers, beside a root canvas.
#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Vector.h"

namespace engine {

class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    // Constant pixel size: the factor itself (> 0).
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    // Scale with screen size: the size the screen was designed for, in pixels (> 0).
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 size) { referenceResolution_ = size; }
    // 0 follows the width, 1 the height, between them a blend of the two in log space.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }

    // The factor for a screen of this size; 1 when the settings cannot give one.
    float FactorFor(Vector2 screenSize) const;

    void Fields(FieldVisitor& v) {
        v.Field("scaleMode", mode_);
        v.Field("scaleFactor", scaleFactor_);
        v.Field("match", match_);
    }

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    Vector2 referenceResolution_{800, 600};
    float match_ = 0;
};

}  // namespace engine
