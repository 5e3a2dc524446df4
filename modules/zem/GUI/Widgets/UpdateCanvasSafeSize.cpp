/*
 * Turns the safe area from pixels into anchors, which are fractions of the screen. Refresh runs on
 * Awake and each frame, but reaches the panel only when the area differs from the last one seen.
 */
#include "modules/zem/GUI/Widgets/UpdateCanvasSafeSize.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace ZemExtension {

void UpdateCanvasSafeSize::Awake() {
    Panel = gameObject().GetComponent<engine::RectTransform>();
    Refresh();
}

engine::Rect UpdateCanvasSafeSize::GetSafeArea() const {
    return engine::Screen::SafeArea();
}

void UpdateCanvasSafeSize::Refresh() {
    const engine::Rect area = GetSafeArea();
    if (area.x != LastSafeArea.x || area.y != LastSafeArea.y || area.width != LastSafeArea.width ||
        area.height != LastSafeArea.height)
        ApplySafeArea(area);
}

void UpdateCanvasSafeSize::ApplySafeArea(engine::Rect area) {
    LastSafeArea = area;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    if (!Panel || width <= 0 || height <= 0) return;
    // On a 1000 x 2000 screen, an area at (0, 100) of 1000 x 1800 gives the anchors (0, 0.05) and
    // (1, 0.95).
    Panel->SetAnchorMin({area.x / width, area.y / height});
    Panel->SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / height});
}

}  // namespace ZemExtension
