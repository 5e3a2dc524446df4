#pragma once
// The motor settings game tests and benchmarks walk with: every number the motor requires is
// set (an unset one stops the motor with an error); callers change what their case needs.
#include <memory>

#include "game/player/SimpleCharacterController/SCharacterControllerConfigNew.h"

namespace game_testing {

inline std::shared_ptr<SCharacter::SCharacterControllerConfigNew> WalkingMotorSettings() {
    auto config = std::make_shared<SCharacter::SCharacterControllerConfigNew>();
    config->Gravity = 20;
    config->MinFallVelocity = -30;
    config->EdgeFallFactor = 40;
    config->NoSlipDistance = 0.25f;
    config->EnvReduceSpeed = 5;
    config->ClimbLadderUpSpeed = 3;
    return config;
}

}  // namespace game_testing
