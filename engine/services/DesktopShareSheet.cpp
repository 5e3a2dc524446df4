/*
 * Puts shared text on the SDL clipboard, or only in the log when headless.
 */
#include "engine/services/DesktopShareSheet.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

void DesktopShareSheet::ShareText(const std::string& text) {
    if (mode_ == DisplayMode::Headless) {
        Log::Info("Share: " + text);
        return;
    }
    // SDL returns 0 on success; after a failure the line claiming a copy is not logged.
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error(std::string("Cannot share through the clipboard: ") + SDL_GetError());
        return;
    }
    Log::Info("Share: " + text + " (copied to the clipboard)");
}

}  // namespace engine
