/*
 * Wraps a message in a rich-text colour tag before passing it to the engine's log.
 */
#include "modules/zem/Prefs/ZemLogger.h"

#include <string>

#include "engine/core/Log.h"
#include "modules/zem/Common/ColorExtension.h"

namespace ZemExtension::ZemLogger {

void Log(std::string_view content, engine::Color color) {
    // Skips the first character and keeps six, so "#FF8000FF" gives "FF8000".
    const std::string rgb = ColorExtension::ToHexaCode(color).substr(1, 6);
    engine::Log::Info("<color=#" + rgb + ">" + std::string(content) + "</color>");
}

}  // namespace ZemExtension::ZemLogger
