/*
 * Binds this object's remote values during its set-up, provided that a manager can be found.
 */
#include "modules/publisher/RemoteConfig/ApiRemoteData.h"

namespace Publisher {

void ApiRemoteData::SetUp() {
    Singleton::SetUp();
    RemoteConfigManager* manager = remoteManager ? remoteManager.Get() : RemoteConfigManager::Ins();
    if (manager) manager->Bind(*this);
}

}  // namespace Publisher
