/*
 * Answers where the application's data and content live and what it is called. A path set by the
 * caller wins; otherwise the environment or a build-time definition decides.
 */
#include "engine/core/Application.h"

#include <cstdlib>

namespace engine::Application {

namespace {
// A local static is built on first use, so the setter also works during static initialisation.
std::filesystem::path& DataPathSetting() {
    static std::filesystem::path path;
    return path;
}
std::filesystem::path& ContentPathSetting() {
    static std::filesystem::path path;
    return path;
}
}  // namespace

std::filesystem::path PersistentDataPath() {
    if (!DataPathSetting().empty()) return DataPathSetting();
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "parkour";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "parkour";
    }
    // Last resort when neither variable is usable.
    return std::filesystem::current_path() / "data";
}

void SetPersistentDataPath(std::filesystem::path path) {
    DataPathSetting() = std::move(path);
}

std::filesystem::path ContentPath() {
#ifdef PARKOUR_CONTENT_DIR
    if (ContentPathSetting().empty()) return PARKOUR_CONTENT_DIR;
#endif
    // Without the build-time definition, this is empty until a path is set.
    return ContentPathSetting();
}

void SetContentPath(std::filesystem::path path) {
    ContentPathSetting() = std::move(path);
}

const std::string& Identifier() {
    static const std::string identifier = "com.studio.parkour";
    return identifier;
}

const std::string& Version() {
    static const std::string version = "0.1.0";
    return version;
}

}  // namespace engine::Application
