#pragma once
#include <string_view>

#include "engine/core/Color.h"

namespace ZemExtension::ZemLogger {

// One info line "<color=#RRGGBB>content</color>" (alpha ignored).
void Log(std::string_view content, engine::Color color);

}  // namespace ZemExtension::ZemLogger
