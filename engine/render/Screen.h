#pragma once
// The display the game draws to: size in pixels, the safe area, refresh rate and the sleep
// time-out. The window backend writes size, safe area and refresh rate; headless keeps the
// defaults (1280 x 720 at 60 Hz).
#include "engine/core/Rect.h"

namespace engine::Screen {

inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;

int Width();
int Height();
// Also resets the safe area to the whole screen. Sizes below 1 are raised to 1.
void SetResolution(int width, int height);
// Pixels, from the bottom-left corner; clipped to the screen.
Rect SafeArea();
void SetSafeArea(Rect area);
int RefreshRate();  // Hz
void SetRefreshRate(int hz);
// Seconds without input before the device dims, or NeverSleep / SystemSetting.
int SleepTimeout();
void SetSleepTimeout(int value);

}  // namespace engine::Screen
