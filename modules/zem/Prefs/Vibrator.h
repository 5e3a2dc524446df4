#pragma once
// Haptics through the engine's haptics service (nothing when none is registered).
#include "engine/services/HapticsService.h"

namespace ZemExtension::Vibrator {

// Plays regardless of the player's setting.
void Vibrate(engine::HapticImpact type);
// Only while the "can_vibrate" setting is on.
void SoftVibrate();
void MediumVibrate();

}  // namespace ZemExtension::Vibrator
