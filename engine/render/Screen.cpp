/*
 * Holds the display settings in one process-wide state created on first use. The safe area is kept
 * within the current resolution, and changing the resolution resets it to the full screen.
 * SetSafeArea therefore has to follow SetResolution, or its area is lost.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine::Screen {

namespace {
struct State {
    int width = 1280;
    int height = 720;
    Rect safeArea{0, 0, 1280, 720};
    int refreshRate = 60;
    int sleepTimeout = SystemSetting;
};
State& Current() {
    static State state;
    return state;
}
}  // namespace

int Width() {
    return Current().width;
}
int Height() {
    return Current().height;
}
void SetResolution(int width, int height) {
    State& s = Current();
    // At least one pixel each way, so code dividing by the size does not meet zero.
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
    s.safeArea = {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
Rect SafeArea() {
    return Current().safeArea;
}
void SetSafeArea(Rect area) {
    State& s = Current();
    float left = std::clamp(area.x, 0.0f, static_cast<float>(s.width));
    float bottom = std::clamp(area.y, 0.0f, static_cast<float>(s.height));
    // The lower limit is the left edge, so a negative width gives an empty area. On a 1280 wide
    // screen, x -50 with width 200 becomes 0 to 150.
    float right = std::clamp(area.x + area.width, left, static_cast<float>(s.width));
    float top = std::clamp(area.y + area.height, bottom, static_cast<float>(s.height));
    s.safeArea = {left, bottom, right - left, top - bottom};
}
int RefreshRate() {
    return Current().refreshRate;
}
void SetRefreshRate(int hz) {
    Current().refreshRate = hz;
}
int SleepTimeout() {
    return Current().sleepTimeout;
}
void SetSleepTimeout(int value) {
    Current().sleepTimeout = value;
}

}  // namespace engine::Screen
