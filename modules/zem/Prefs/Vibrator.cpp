#include "modules/zem/Prefs/Vibrator.h"

#include "engine/core/Engine.h"
#include "modules/zem/Prefs/PlayerDatas.h"

namespace ZemExtension::Vibrator {

void Vibrate(engine::HapticImpact type) {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (auto* haptics = engine ? engine->GetSystem<engine::HapticsService>() : nullptr) haptics->Impact(type);
}

void SoftVibrate() {
    if (PlayerDatas::CanVibrate()) Vibrate(engine::HapticImpact::Soft);
}

void MediumVibrate() {
    if (PlayerDatas::CanVibrate()) Vibrate(engine::HapticImpact::Medium);
}

}  // namespace ZemExtension::Vibrator
