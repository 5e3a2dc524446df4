#pragma once
// The framework keeps dates in the engine's form (ticks and kind, local times through the
// device's zone rules).
#include "engine/core/DateTime.h"

namespace ZemExtension {

using engine::DateTime;
using engine::DateTimeKind;

}  // namespace ZemExtension
