/*
 * Enters the publisher's types in the engine's type registry, each under a text equal to its class
 * name. Nothing registers itself: a new type needs its own line here, and the function has to run
 * before content that uses these names is loaded. The texts are independent of the C++ names, so
 * renaming a class leaves its text as it was, while changing a text breaks content that holds the
 * old one.
 */
#include "modules/publisher/PublisherTypes.h"

#include "engine/data/TypeRegistry.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"
#include "modules/publisher/Attribution/AdjustLogger.h"
#include "modules/publisher/Attribution/MMPEditor.h"
#include "modules/publisher/GUI/LoadingGUI.h"
#include "modules/publisher/RemoteConfig/ApiRemoteData.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"
#include "modules/publisher/Settings/PublishConfiguration.h"
#include "modules/publisher/Settings/TavriPublisher.h"

namespace Publisher {

void RegisterPublisherTypes() {
    engine::TypeRegistry::RegisterType<AdManager>("AdManager");
    engine::TypeRegistry::RegisterType<AdjustLogger>("AdjustLogger");
    engine::TypeRegistry::RegisterType<ApiRemoteData>("ApiRemoteData");
    engine::TypeRegistry::RegisterType<FirebaseLogger>("FirebaseLogger");
    engine::TypeRegistry::RegisterType<LoadingGUI>("LoadingGUI");
    engine::TypeRegistry::RegisterType<PublishConfiguration>("PublishConfiguration");
    engine::TypeRegistry::RegisterType<RemoteConfigManager>("RemoteConfigManager");
    engine::TypeRegistry::RegisterType<MMPEditor>("MMPEditor");
    engine::TypeRegistry::RegisterType<TavriPublisher>("TavriPublisher");
}

}  // namespace Publisher
