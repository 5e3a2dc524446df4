#pragma once
// The remote-configuration service as the game calls it: check its dependencies, take
// defaults, fetch, activate what was fetched, and read typed values by key. Every
// completion runs on the main thread on a later frame.
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/services/RemoteConfigValue.h"

namespace engine {

enum class DependencyStatus { Available, Unavailable };
enum class FetchStatus { NoFetchYet, Success, Failure };

using RemoteDefault = std::variant<bool, int, float, std::string>;

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetDefaults(const std::map<std::string, RemoteDefault>& defaults,
                             std::function<void()> done) = 0;
    // cacheSeconds: how old a cached answer may be; 0 always asks the server.
    virtual void Fetch(double cacheSeconds, std::function<void()> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    // done(true) when fetched values were waiting and are now in force.
    virtual void Activate(std::function<void(bool)> done) = 0;

    virtual RemoteConfigValue GetValue(const std::string& key) const = 0;
    // Every key with a default or an active remote value, by key.
    virtual std::map<std::string, RemoteConfigValue> AllValues() const = 0;
};

}  // namespace engine
