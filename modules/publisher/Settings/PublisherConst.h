#pragma once
// Group labels of the publisher settings and the names the services fix.
#include <string>

#include "engine/services/ServiceSettings.h"

namespace Publisher::PublisherConst {

inline constexpr const char* PUBLISH_INFORS_GROUP = "Publish infors";
inline constexpr const char* SHEET_LINK_GROUP = "Publish infors/Sheet link";
inline constexpr const char* OTHERS_GROUP = "Others";
inline constexpr const char* VERSION_GROUP = "Others/Version";
inline const std::string GOOGLE_SERVICE_FILE_GROUP =
    std::string("Others/") + engine::ServiceSettings::FileName;

// The services' configuration file.
inline std::string GoogleServiceFileName() {
    return engine::ServiceSettings::FileName;
}
// Appended to remote keys that differ by platform.
inline std::string RemoteKeySuffixes() {
    return "android";
}

}  // namespace Publisher::PublisherConst
