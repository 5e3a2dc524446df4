/*
 * Runs one colour tween per list entry from a coroutine that picks its target component once and
 * waits for each tween to end before starting the next. Stop has to end both halves, the coroutine
 * and the tween in flight, and Play calls it first so that two cycles never compete for the
 * colour.
 */
#include "modules/zem/Animations/ColoringAnim.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace ZemExtension {

// The instance id keeps Stop on one object from killing the tween of another.
std::string ColoringAnim::TweenId() const {
    return "ColoringAnim" + std::to_string(GetInstanceID());
}

void ColoringAnim::Play() {
    Stop();
    StartRoutine(Cycle());
}

void ColoringAnim::Stop() {
    engine::Tweens::Kill(TweenId());
    StopAllRoutines();
}

engine::Routine ColoringAnim::Cycle() {
    std::function<engine::Color()> get;
    std::function<void(engine::Color)> set;
    if (engine::Ref<engine::SpriteRenderer> sprite = gameObject().GetComponent<engine::SpriteRenderer>()) {
        get = [sprite] { return sprite->GetColor(); };
        set = [sprite](engine::Color c) { sprite->SetColor(c); };
    } else if (engine::Ref<engine::Image> image = gameObject().GetComponent<engine::Image>()) {
        get = [image] { return image->GetColor(); };
        set = [image](engine::Color c) { image->SetColor(c); };
    }
    while (true) {
        for (const engine::Color& color : colors) {
            // With neither component found, get stays empty and the list is skipped.
            if (!get) break;
            engine::Tween tween = engine::Tweens::To<engine::Color>(get, set, color, timeDo)
                                      .SetEase(engine::Ease::Linear)
                                      .SetId(TweenId())
                                      .SetTarget(*this);
            while (tween.IsActive())
                co_await engine::NextFrame{};
        }
        // Yields even when colors is empty or there is no target; without it the outer loop would
        // spin forever inside one frame.
        co_await engine::NextFrame{};
    }
}

}  // namespace ZemExtension
