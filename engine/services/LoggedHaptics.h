#pragma once
// Haptics on a machine that cannot vibrate: each impact is only logged and counted.
#include <array>

#include "engine/core/Engine.h"
#include "engine/services/HapticsService.h"

namespace engine {

class LoggedHaptics : public HapticsService, public EngineSystem {
public:
    void Impact(HapticImpact impact) override;
    // Impacts of this kind since the service was made.
    int Count(HapticImpact impact) const { return counts_[static_cast<size_t>(impact)]; }

private:
    std::array<int, 2> counts_{};
};

}  // namespace engine
