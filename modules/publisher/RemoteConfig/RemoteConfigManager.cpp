/*
 * Carries remote values from the service into bound members and keeps saved copies for the next
 * run. Binding loads the copies into the members, records them as defaults and starts a chain:
 * dependency check, defaults, fetch, activation, saving, writing to the members, completion event.
 * Each asynchronous step continues in the callback of the one before and holds the manager by Ref,
 * so the chain ends quietly if the manager is destroyed. A failed fetch skips only the activation,
 * while a missing service or a failed check ends the chain before anything is written.
 */
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/RemoteConfig/RemoteConfigHelper.h"
#include "modules/zem/Prefs/PlayerPrefsExtension.h"
#include "modules/zem/Prefs/ZemLogger.h"

namespace Publisher {

namespace {

namespace Prefs = ZemExtension::PlayerPrefsExtension;

std::string DefaultText(const engine::RemoteDefault& value) {
    return std::visit([](const auto& v) { return engine::ToText(v); }, value);
}

// The saved copy of the member's own type; a text falls back to empty, not to its value.
void ApplySaved(const RemoteValue& value) {
    std::visit(
        [&](auto* member) {
            using T = std::remove_pointer_t<decltype(member)>;
            // For a bool, int or float the member's present value is the fallback, so an int
            // declared as 10 stays 10 until a copy has been saved.
            if constexpr (std::is_same_v<T, bool>)
                *member = Prefs::GetBool(RemoteConfigManager::SaveBoolKey(value.key), *member);
            else if constexpr (std::is_same_v<T, int>)
                *member = engine::Prefs::GetInt(RemoteConfigManager::SaveIntKey(value.key), *member);
            else if constexpr (std::is_same_v<T, float>)
                *member = engine::Prefs::GetFloat(RemoteConfigManager::SaveFloatKey(value.key), *member);
            else
                *member = engine::Prefs::GetString(RemoteConfigManager::SaveStringKey(value.key));
        },
        value.member);
}

// The service's value converted to the member's type; one that does not convert is left alone.
void ApplyRemote(const RemoteValue& value) {
    std::visit(
        [&](auto* member) {
            using T = std::remove_pointer_t<decltype(member)>;
            // GetString returns a plain text, so it is assigned without a check and an empty
            // result replaces the saved one.
            if constexpr (std::is_same_v<T, std::string>) {
                *member = RemoteConfigHelper::GetString(value.key);
            } else {
                std::optional<T> read;
                if constexpr (std::is_same_v<T, bool>)
                    read = RemoteConfigHelper::GetBool(value.key);
                else if constexpr (std::is_same_v<T, int>)
                    read = RemoteConfigHelper::GetInt(value.key);
                else
                    read = RemoteConfigHelper::GetFloat(value.key);
                // Without a converted value the member keeps what the saved copy or an earlier
                // chain gave it.
                if (read) *member = *read;
            }
        },
        value.member);
}

engine::RemoteDefault Current(const RemoteValue& value) {
    return std::visit([](auto* member) { return engine::RemoteDefault(*member); }, value.member);
}

}  // namespace

engine::Event<>& RemoteConfigManager::OnFetchComplete() {
    // Built on first use and shared by the whole program, so listeners can subscribe before a
    // manager exists.
    static engine::Event<> event;
    return event;
}

void RemoteConfigManager::Start() {
    // With autoInit off a chain still starts at the first Bind.
    if (autoInit) Init();
}

void RemoteConfigManager::BindTarget(engine::Component& owner, RemoteBindable& values) {
    // Both entries refer to the same object. The plain pointer cannot tell whether it is still
    // alive, so the handle is tested before the pointer is used.
    bindingTargets.push_back({engine::Ref<engine::Component>(owner), &values});
    for (const RemoteValue& value : values.RemoteValues()) {
        // The saved copy goes in before the default is taken, so the service gets the last known
        // value: a member declared false but saved as true gives the default true.
        ApplySaved(value);
        AddDefault(value.key, Current(value));
    }
    // Each binding starts a chain of its own, so a target bound after an earlier chain has ended
    // still gets its remote values.
    Init();
}

void RemoteConfigManager::AddDefault(const std::string& key, const engine::RemoteDefault& value) {
    // The first default under a key stays. A second member with the same key still receives the
    // remote value, but does not change the default.
    if (defaults.contains(key)) return;
    Info(engine::Format("Add default - saved value: {0} -- {1}", key, DefaultText(value)));
    defaults.emplace(key, value);
}

void RemoteConfigManager::Init() {
    auto* service = engine::Engine::FindSystem<engine::RemoteConfigService>();
    if (!service) {
        engine::Log::Error("[RemoteConfigs] No remote configuration service; remote values stay saved.");
        return;
    }
    engine::Ref<RemoteConfigManager> self(this);
    // The chain keeps the service by plain pointer and reference, so the service has to outlive
    // it.
    service->CheckAndFixDependencies([self, service](engine::DependencyStatus status) {
        if (!self) return;
        if (status != engine::DependencyStatus::Available) {
            engine::Log::Error("[RemoteConfigs] The remote configuration service failed to initialise.");
            return;
        }
        self->SetDefaults(*service);
    });
}

void RemoteConfigManager::SetDefaults(engine::RemoteConfigService& service) {
    // The ad settings text joins the defaults here and not through Bind. On later chains
    // AddDefault finds its key present and leaves the first text in place.
    if (AdManager* ads = AdManager::Ins())
        AddDefault(ads->Configs().RemoteConfigKey, engine::Prefs::GetString(AdPlayerPrefsKeys::Settings));
    for (const auto& [key, value] : defaults)
        Info(engine::Format("Init default: {0} -- {1}", key, DefaultText(value)));
    engine::Ref<RemoteConfigManager> self(this);
    service.SetDefaults(defaults, [self, &service] {
        if (!self) return;
        service.Fetch(0, [self, &service] {
            if (self) self->FetchDone(service);
        });
    });
}

void RemoteConfigManager::FetchDone(engine::RemoteConfigService& service) {
    // After a failed fetch the values the service already holds still go through SetData, so the
    // event and the flag come either way and nobody waits on them forever.
    if (service.LastFetchStatus() != engine::FetchStatus::Success) {
        SetData(service);
        return;
    }
    engine::Ref<RemoteConfigManager> self(this);
    service.Activate([self, &service](bool) {
        if (self) self->SetData(service);
    });
}

void RemoteConfigManager::SetData(engine::RemoteConfigService& service) {
    Info("=============== Remote values fetched ===============");
    for (const auto& [key, value] : service.AllValues()) {
        Info(key + ": " + value.Text());
        // A value is saved once for each type it converts to, since the type of the member that
        // will ask for it is not known here. A conversion that fails writes nothing, so an older
        // copy of that type stays.
        engine::Prefs::SetString(SaveStringKey(key), value.Text());
        if (auto number = value.AsDouble())
            engine::Prefs::SetFloat(SaveFloatKey(key), static_cast<float>(*number));
        // The helper adds the int range check that a direct AsLong would lack.
        if (auto whole = RemoteConfigHelper::GetInt(key)) engine::Prefs::SetInt(SaveIntKey(key), *whole);
        if (auto flag = value.AsBool()) Prefs::SetBool(SaveBoolKey(key), *flag);
    }
    Info("<===============================================>");
    // Members are written before the event is raised, so listeners read the new values. A listener
    // that asks IsFetchedDatas during the first chain still gets false.
    SetRemoteDatas();
    OnFetchComplete().Raise();
    isFetchedDatas = true;
}

void RemoteConfigManager::SetRemoteDatas() {
    for (const Target& target : bindingTargets) {
        if (!target.owner) continue;  // destroyed since it was bound
        for (const RemoteValue& value : target.values->RemoteValues())
            ApplyRemote(value);
    }
}

void RemoteConfigManager::Info(const std::string& text) const {
    if (showLog) ZemExtension::ZemLogger::Log("[RemoteConfigs] " + text, engine::Color::Yellow());
}

}  // namespace Publisher
