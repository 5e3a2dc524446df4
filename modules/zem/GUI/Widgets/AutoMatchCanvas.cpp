/*
 * Compares the screen's ratio with the design ratio to choose which side the canvas scaler
 * follows.
 */
#include "modules/zem/GUI/Widgets/AutoMatchCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace ZemExtension {

void AutoMatchCanvas::Awake() {
    auto* scaler = gameObject().GetComponent<engine::CanvasScaler>();
    if (!scaler || engine::Screen::Height() <= 0) return;
    const float screenRatio =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // The default ratio is 0.5625: a 1536 by 2048 screen gives 0.75 and matches height, while 1080
    // by 1920 is equal and matches width.
    scaler->SetMatchWidthOrHeight(screenRatio > defaultWidth / defaultHeight ? 1.0f : 0.0f);
}

}  // namespace ZemExtension
