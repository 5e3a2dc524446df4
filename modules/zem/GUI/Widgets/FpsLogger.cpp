/*
 * Counts its own updates and writes the total out about once a second.
 */
#include "modules/zem/GUI/Widgets/FpsLogger.h"

#include "engine/core/Time.h"

namespace ZemExtension {

void FpsLogger::Update() {
    if (!fpsText) return;
    if (!showFps) {
        fpsText->SetText("");
        return;
    }
    ++fpsCount;
    if (engine::Time::GameTime() > nextTime) {
        fpsText->SetColor(fpsCount >= goodFps ? goodFpsColor : badFpsColor);
        fpsText->SetText("FPS: " + std::to_string(fpsCount));
        fpsCount = 0;
        // Measured from this frame rather than from the old mark, so a late frame does not shorten
        // the next count.
        nextTime = engine::Time::GameTime() + 1;
    }
}

}  // namespace ZemExtension
