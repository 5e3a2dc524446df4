/*
 * Reads the service settings once and gives each configurable service its own section, while
 * services that keep files get the data folder.
 */
#include "engine/services/LocalServices.h"

#include "engine/core/Application.h"
#include "engine/services/DesktopShareSheet.h"
#include "engine/services/DesktopUrlOpener.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalAttribution.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/LoggedHaptics.h"

namespace engine {

void AddLocalServices(Engine& engine, DisplayMode mode) {
    const auto data = Application::PersistentDataPath();
    // Has to come before the registrations that use it. Bad content in a settings file is logged
    // inside Load, which then falls back to other values, so registration goes on.
    ServiceSettings settings = ServiceSettings::Load(data, Application::ContentPath());
    engine.AddSystem<LocalAdNetwork>(engine, settings.ads, mode);
    engine.AddSystem<LocalRemoteConfig>(engine, settings.remoteConfig, data);
    engine.AddSystem<LocalAnalytics>(data);
    engine.AddSystem<LocalAttribution>(data);
    engine.AddSystem<DesktopUrlOpener>(settings.urls, mode);
    engine.AddSystem<LoggedHaptics>();
    engine.AddSystem<DesktopShareSheet>(mode);
}

}  // namespace engine
