/*
 * Keeps the values as plain members and lists them with their keys, so that the manager can write
 * into them in place through the pointers.
 */
#pragma once
// The publisher layer's own remote values.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"
#include "modules/zem/Extensions/Singleton.h"

namespace Publisher {

class ApiRemoteData : public ZemExtension::Singleton<ApiRemoteData>, public RemoteBindable {
public:
    engine::Ref<RemoteConfigManager> remoteManager;  // the boot scene's; the instance when unset
    bool UseRate = false;
    std::string NotifySettings;

    void Fields(engine::FieldVisitor& v) {
        v.Field("remoteManager", remoteManager);
        v.Field("UseRate", UseRate);
        v.Field("NotifySettings", NotifySettings);
    }

    std::vector<RemoteValue> RemoteValues() override {
        // Each key also forms the names of the saved copies, so a different spelling would miss
        // both the remote value and the copies.
        return {{"use_rate", &UseRate}, {"notifycation_settings", &NotifySettings}};
    }

    void SetUp() override;
};

}  // namespace Publisher
