#pragma once
// The motor settings of the benchmarks' 2k-collider scenes: ground on layer 0, ladders on their
// own layer, and the ledge probes set.
#include <memory>

#include "engine/core/Layers.h"
#include "tests/support/MotorSettings.h"

namespace bench {

inline std::shared_ptr<SCharacter::SCharacterControllerConfigNew> ClimbingMotorSettings(int ladderLayer) {
    using engine::LayerMask;
    auto config = game_testing::WalkingMotorSettings();
    config->CanClimbLadder = true;
    config->GroundCast = {LayerMask::Of(0), 0.2f, {0, 0, 0}, {0, -1, 0}};
    config->LadderCast = {LayerMask::Of(ladderLayer), 0.3f, {0, 1, 0}, {0, 0, 1}};
    config->ClimbConfig.Layer = LayerMask::Of(0);
    config->ClimbConfig.RaycastDistance = 1;
    config->ClimbConfig.RaycastRadius = 0.2f;
    config->ClimbConfig.HandDistance = 0.3f;
    return config;
}

}  // namespace bench
