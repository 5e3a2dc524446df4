#pragma once
// Moves the anchored position of its own UI rectangle after delayPlay.
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "modules/zem/GUI/GraphicAnim.h"

namespace ZemExtension {

class GraphicMove : public GraphicAnim<MoveConfigs> {
public:
    void Awake() override;
    void PlayAnimation(GraphicState state, std::function<void()> finish) override;
    void KillAnimation() override { moveTween.Kill(); }
    void ApplyConfigs(const MoveConfigs& configs) override;

private:
    engine::RectTransform* Target();

    engine::Ref<engine::RectTransform> target;
    engine::Tween moveTween;
};

}  // namespace ZemExtension
