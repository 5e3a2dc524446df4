#pragma once
// Remote configuration served locally: a fetch answers, after the configured delay, with
// the values of remote_config.json in the data folder (one object of keys; texts as they
// stand, other values as their JSON text). A missing or unreadable file, or the failure
// setting, makes the fetch fail as a fetch without a network does.
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/services/DelayedCalls.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/services/ServiceSettings.h"

namespace engine {

class LocalRemoteConfig : public RemoteConfigService, public EngineSystem {
public:
    // Completions are handed out early in the frame, before the game's updates see them.
    static constexpr FrameStage kStages[] = {FrameStage::Input};
    static constexpr const char* FileName = "remote_config.json";

    LocalRemoteConfig(Engine& engine, ServiceSettings::RemoteConfig settings,
                      std::filesystem::path dataFolder);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetDefaults(const std::map<std::string, RemoteDefault>& defaults,
                     std::function<void()> done) override;
    void Fetch(double cacheSeconds, std::function<void()> done) override;
    FetchStatus LastFetchStatus() const override { return lastFetchStatus_; }
    void Activate(std::function<void(bool)> done) override;
    RemoteConfigValue GetValue(const std::string& key) const override;
    std::map<std::string, RemoteConfigValue> AllValues() const override;

    void Step(FrameStage) override { calls_.Run(); }

private:
    bool ReadServerFile(std::map<std::string, std::string>& values) const;

    ServiceSettings::RemoteConfig settings_;
    std::filesystem::path file_;
    DelayedCalls calls_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    bool fetchedWaiting_ = false;
    std::map<std::string, std::string> active_;
    FetchStatus lastFetchStatus_ = FetchStatus::NoFetchYet;
};

}  // namespace engine
