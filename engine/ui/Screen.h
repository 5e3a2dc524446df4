#pragma once
// The screen the UI lays out against: its size in pixels and its safe area (the part not
// covered by notches or rounded corners). The window backend sets them; tests and headless
// runs set them by hand. Starts at 1920 x 1080 with the whole screen safe.
#include "engine/core/Rect.h"

namespace engine::Screen {

int Width();
int Height();
// Sizes below 1 pixel are raised to 1. Resets the safe area to the whole screen.
void SetResolution(int width, int height);
// Pixels from the bottom-left corner; clipped to the screen.
Rect SafeArea();
void SetSafeArea(Rect area);

}  // namespace engine::Screen
