/*
 * Every haptic call ends in Vibrate, which looks the service up anew each time and drops the
 * request when there is none; the soft and medium variants ask PlayerDatas first.
 */
#include "modules/zem/Prefs/Vibrator.h"

#include "engine/core/Engine.h"
#include "modules/zem/Prefs/PlayerDatas.h"

namespace ZemExtension::Vibrator {

void Vibrate(engine::HapticImpact type) {
    if (auto* haptics = engine::Engine::FindSystem<engine::HapticsService>()) haptics->Impact(type);
}

void SoftVibrate() {
    if (PlayerDatas::CanVibrate()) Vibrate(engine::HapticImpact::Soft);
}

void MediumVibrate() {
    if (PlayerDatas::CanVibrate()) Vibrate(engine::HapticImpact::Medium);
}

}  // namespace ZemExtension::Vibrator
