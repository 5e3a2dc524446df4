/*
 * Runs through the authored numbers in one pass and logs the problems together rather than
 * stopping at the first; a single one makes the result false.
 */
#include "game/player/SimpleCharacterController/SCharacterControllerConfigNew.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace SCharacter {

bool SCharacterControllerConfigNew::IsValid() const {
    bool valid = true;
    auto report = [&](const char* field, const char* problem) {
        engine::Log::Error((Path().empty() ? std::string("SCharacterControllerConfigNew") : Path()) +
                           ": field \"" + field + "\": " + problem);
        valid = false;
    };
    const std::pair<const char*, float> numbers[] = {
        {"Gravity", Gravity},
        {"MinFallVelocity", MinFallVelocity},
        {"EdgeFallFactor", EdgeFallFactor},
        {"NoSlipDistance", NoSlipDistance},
        {"EnvReduceSpeed", EnvReduceSpeed},
        {"ClimbLadderUpSpeed", ClimbLadderUpSpeed},
    };
    for (const auto& [field, value] : numbers) {
        if (std::isnan(value)) report(field, "missing");
    }
    // NaN compares false with everything, so an unset number is reported once, as missing, and
    // passes these range checks unreported. Zero fails both of them.
    if (Gravity <= 0) report("Gravity", "must be above 0");
    if (MinFallVelocity >= 0) report("MinFallVelocity", "must be below 0");
    return valid;
}

}  // namespace SCharacter
