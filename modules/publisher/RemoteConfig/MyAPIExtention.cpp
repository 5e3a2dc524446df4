/*
 * Works on its own copy of the text, so the caller's characters stay untouched.
 */
#include "modules/publisher/RemoteConfig/MyAPIExtention.h"

#include <algorithm>

namespace Publisher::MyAPIExtention {

std::string CheckCorrect(std::string_view text) {
    std::string cleaned(text);
    std::erase(cleaned, '\r');
    return cleaned;
}

}  // namespace Publisher::MyAPIExtention
