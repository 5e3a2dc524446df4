/*
 * Checks for a missing reference once the fields are loaded, and builds the tween id on first use.
 */
#include "game/core/Toggler/TogglerNew.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

void TogglerNew::OnFieldsLoaded() {
    const std::string_view missing = MissingReference();
    if (!missing.empty())
        engine::Log::Warning(
            engine::Format("Toggler on {0} has no {1}: it changes nothing", Name(), missing));
}

const std::string& TogglerNew::ToggleId() const {
    // A copied toggler may carry the other's text, so the instance id it was built for is compared
    // too.
    if (toggleId.empty() || toggleIdOf != GetInstanceID()) {
        toggleIdOf = GetInstanceID();
        toggleId = "toggle_" + std::to_string(toggleIdOf);
    }
    return toggleId;
}
