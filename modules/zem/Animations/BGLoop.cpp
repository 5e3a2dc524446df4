/*
 * Starts a single endless tween and needs no update of its own.
 */
#include "modules/zem/Animations/BGLoop.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace ZemExtension {

void BGLoop::Start() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Ref<engine::RectTransform> r(*rect);
    // The end is a fixed point: a rectangle 1920 high moves to x 0, y -1920, which is one full
    // height when it starts at 0, 0.
    engine::Tweens::To<engine::Vector2>([r] { return r->AnchoredPosition(); },
                                        [r](engine::Vector2 p) { r->SetAnchoredPosition(p); },
                                        {0, -rect->Size().y}, timeMove)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .SetUpdate(engine::TweenUpdate::Unscaled)
        .SetTarget(*rect);
}

}  // namespace ZemExtension
