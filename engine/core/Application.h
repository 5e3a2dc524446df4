#pragma once
// Facts about the running application.
#include <filesystem>
#include <string>

namespace engine::Application {

// Where saved state, logs and service files go: the runner's data folder when set,
// else $XDG_DATA_HOME/parkour (or ~/.local/share/parkour).
std::filesystem::path PersistentDataPath();
void SetPersistentDataPath(std::filesystem::path path);
// Read-only content (content/ of the source tree unless set).
std::filesystem::path ContentPath();
void SetContentPath(std::filesystem::path path);
const std::string& Identifier();  // the store identifier, "com.studio.parkour"
const std::string& Version();

}  // namespace engine::Application
