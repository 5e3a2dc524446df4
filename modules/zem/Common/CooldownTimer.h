#pragma once
// The cooldown names of the time gates; they behave exactly as the Caller family.
#include "modules/zem/Common/DelayCaller.h"
#include "modules/zem/Common/RandomDelayCaller.h"

namespace ZemExtension {

using CooldownTimer = Caller;
using FixedCooldownTimer = DelayCaller;
using RandomCooldownTimer = RandomDelayCaller;

}  // namespace ZemExtension
