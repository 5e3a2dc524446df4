/*
 * A coroutine rebuilds the label from prefix and a growing number of parttern copies; Play stops
 * the previous one first.
 */
#include "modules/zem/Animations/LoadingTextAnim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace ZemExtension {

void LoadingTextAnim::Play() {
    Stop();
    IEAnimation = StartRoutine(Animate());
}

engine::Routine LoadingTextAnim::Animate() {
    while (true) {
        // The bound is inclusive: loop = 3 shows 0, 1, 2 and 3 copies, so a cycle at time = 0.5
        // lasts 2 s.
        for (int dots = 0; dots <= loop; ++dots) {
            std::string text = prefix;
            for (int i = 0; i < dots; ++i)
                text += parttern;
            if (auto* label = gameObject().GetComponent<engine::Text>()) label->SetText(text);
            co_await engine::WaitForSecondsRealtime{time};
        }
    }
}

}  // namespace ZemExtension
