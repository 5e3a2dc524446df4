#pragma once
// The procedural motions a humanoid state can show, until imported clips arrive: each is a
// pose as a function of the clip's phase.
#include <optional>
#include <string_view>

#include "engine/anim/HumanoidPose.h"

namespace engine {

enum class HumanMotion { Idle, Run, Jump, Fall, Climb, Action, Dance, Dead, Crouch };

// The motion named exactly as in the enumeration ("Run"), or none.
std::optional<HumanMotion> HumanMotionFromName(std::string_view name);

// phase: 0..1 through the clip (a looping clip's fraction of the current loop).
HumanoidPose SampleMotion(HumanMotion motion, float phase);

}  // namespace engine
