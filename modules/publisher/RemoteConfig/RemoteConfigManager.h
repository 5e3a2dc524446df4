#pragma once
// The one bridge to the remote configuration. Bound members start from their saved copies
// (so the last known values hold offline) and are refreshed after every fetch chain.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/services/RemoteConfigService.h"
#include "modules/publisher/RemoteConfig/RemoteValue.h"
#include "modules/zem/Extensions/Singleton.h"

namespace Publisher {

class RemoteConfigManager : public ZemExtension::Singleton<RemoteConfigManager> {
public:
    bool showLog = true;
    bool autoInit = true;
    std::map<std::string, engine::RemoteDefault> defaults;  // filled by the bound members

    void Fields(engine::FieldVisitor& v) {
        v.Field("showLog", showLog);
        v.Field("autoInit", autoInit);
    }

    // Raised at the end of every fetch chain, just before IsFetchedDatas is set.
    static engine::Event<>& OnFetchComplete();
    // True from the end of the first fetch chain on, whether its fetch succeeded or not.
    bool IsFetchedDatas() const { return isFetchedDatas; }

    // Fills target's remote values from their saved copies, registers them as defaults and
    // starts a fetch chain. The target is kept (by handle) for the run.
    template <class T>
    requires std::derived_from<T, engine::Component> && std::derived_from<T, RemoteBindable>
    void Bind(T& target) { BindTarget(target, target); }
    // Starts one fetch chain; each runs to its end on its own.
    void Init();

    static std::string SaveStringKey(const std::string& key) { return key + "_remote_string"; }
    static std::string SaveFloatKey(const std::string& key) { return key + "_remote_float"; }
    static std::string SaveIntKey(const std::string& key) { return key + "_remote_int"; }
    static std::string SaveBoolKey(const std::string& key) { return key + "_remote_bool"; }

    void Start() override;

private:
    struct Target {
        engine::Ref<engine::Component> owner;
        RemoteBindable* values;
    };

    void BindTarget(engine::Component& owner, RemoteBindable& values);
    void AddDefault(const std::string& key, const engine::RemoteDefault& value);
    void SetDefaults(engine::RemoteConfigService& service);
    void FetchDone(engine::RemoteConfigService& service);
    void SetData(engine::RemoteConfigService& service);
    void SetRemoteDatas();
    void Info(const std::string& text) const;

    std::vector<Target> bindingTargets;
    bool isFetchedDatas = false;
};

}  // namespace Publisher
