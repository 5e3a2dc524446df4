#pragma once
// Scales its own transform after delayPlay. With mustWait off it reports at once, so a
// screen does not wait for it.
#include "engine/tween/Tween.h"
#include "modules/zem/GUI/GraphicAnim.h"

namespace ZemExtension {

class GraphicScale : public GraphicAnim<ScaleConfigs> {
public:
    void PlayAnimation(GraphicState state, std::function<void()> finish) override;
    void KillAnimation() override { doingTween.Kill(); }
    void ApplyConfigs(const ScaleConfigs& configs) override;

private:
    engine::Tween doingTween;
};

}  // namespace ZemExtension
