#pragma once
// Touches by finger, and whether a touch is over the UI.
#include "engine/core/Vector.h"
#include "engine/input/Touch.h"

namespace ZemExtension::GestureExtension {

// An all-zero record when that finger is not down.
engine::Touch GetTouchByFingerID(int id);
// The first touch's screen position, z = 0.
engine::Vector3 TouchPosition();
bool IsMouseOverGameObject();

}  // namespace ZemExtension::GestureExtension
