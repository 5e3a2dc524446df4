/*
 * Runs the base singleton's set-up first, then offers this object's fields to the remote
 * configuration manager.
 */
#include "game/core/Managers/AppRemoteDatasQXNew.h"

#include "engine/core/GameObject.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"

void AppRemoteDatasQXNew::SetUp() {
    Singleton::SetUp();
    if (auto* manager = engine::GameObject::FindObjectOfType<Publisher::RemoteConfigManager>())
        manager->Bind(*this);
}
