#pragma once
// Haptics on a machine that cannot vibrate: each impact is only logged.
#include "engine/core/Engine.h"
#include "engine/services/HapticsService.h"

namespace engine {

class LoggedHaptics : public HapticsService, public EngineSystem {
public:
    void Impact(HapticImpact impact) override;
    void Step(FrameStage) override {}
};

}  // namespace engine
