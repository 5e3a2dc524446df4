#pragma once
// Sizes its rectangle to what it holds: the layout group or text beside it. Runs before
// the layout groups of the frame, so a group sees the fitted sizes of its children.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

class ContentSizeFitter final : public Behaviour {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;

    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode) { horizontalFit_ = mode; }
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode) { verticalFit_ = mode; }

    // Fits now.
    void Fit();

    int ExecutionOrder() const override { return -100; }
    void LateUpdate() override { Fit(); }

    void Fields(FieldVisitor& v) {
        v.Field("horizontalFit", horizontalFit_);
        v.Field("verticalFit", verticalFit_);
    }

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
