#pragma once
#include <string>
#include <string_view>

namespace Publisher::FirebaseAnaliticsExtension {

// Every run of characters outside 0-9, a-z and A-Z becomes one "_", then all is lower case.
std::string ToFireBaseEvent(std::string_view eventName);

}  // namespace Publisher::FirebaseAnaliticsExtension
