/*
 * Tallies impacts by kind and writes a log line for each.
 */
#include "engine/services/LoggedHaptics.h"

#include "engine/core/Log.h"

namespace engine {

void LoggedHaptics::Impact(HapticImpact impact) {
    // The enum value is the index, so it must stay below the array's size.
    ++counts_[static_cast<size_t>(impact)];
    Log::Info(impact == HapticImpact::Soft ? "Haptic impact: soft" : "Haptic impact: medium");
}

}  // namespace engine
