/*
 * Cleans event names in one pass, so "Level 5 -- Won!" becomes "level_5_won_".
 */
#include "modules/publisher/Analytics/FirebaseAnaliticsExtension.h"

#include <cctype>

namespace Publisher::FirebaseAnaliticsExtension {

std::string ToFireBaseEvent(std::string_view eventName) {
    std::string cleaned;
    bool inRun = false;
    // Unsigned, since std::isalnum must not get a negative value; bytes of non-ASCII characters
    // then count as 128 or more.
    for (unsigned char c : eventName) {
        const bool plain = (c < 128) && std::isalnum(c);
        if (plain)
            cleaned += static_cast<char>(std::tolower(c));
        else if (!inRun)
            cleaned += '_';
        inRun = !plain;
    }
    return cleaned;
}

}  // namespace Publisher::FirebaseAnaliticsExtension
