#pragma once
// Fades the canvas group on its own object; starts at once (no delay).
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "modules/zem/GUI/GraphicAnim.h"

namespace ZemExtension {

class GraphicFade : public GraphicAnim<GraphicFadeConfig> {
public:
    void Awake() override;
    void PlayAnimation(GraphicState state, std::function<void()> finish) override;
    void KillAnimation() override { doingTween.Kill(); }
    void ApplyConfigs(const GraphicFadeConfig& configs) override;

private:
    engine::CanvasGroup* Group();

    engine::Ref<engine::CanvasGroup> group;
    engine::Tween doingTween;
};

}  // namespace ZemExtension
