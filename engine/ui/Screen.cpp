/*
 * Holds one screen size and safe area for the whole program; because a new resolution resets the
 * safe area, set the resolution first.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine::Screen {

namespace {
int width = 1920;
int height = 1080;
Rect safeArea{0, 0, 1920, 1080};
}  // namespace

int Width() {
    return width;
}
int Height() {
    return height;
}

void SetResolution(int w, int h) {
    width = std::max(w, 1);
    height = std::max(h, 1);
    safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

Rect SafeArea() {
    return safeArea;
}

void SetSafeArea(Rect area) {
    const float x = std::clamp(area.x, 0.0f, static_cast<float>(width));
    const float y = std::clamp(area.y, 0.0f, static_cast<float>(height));
    // The size is limited to what remains past the clamped corner: on a 1920-wide screen, x 100
    // with width 1900 becomes width 1820.
    safeArea = {x, y, std::clamp(area.width, 0.0f, width - x), std::clamp(area.height, 0.0f, height - y)};
}

}  // namespace engine::Screen
