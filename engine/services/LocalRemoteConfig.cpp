/*
 * Values travel as text through three maps: SetDefaults fills defaults_, a successful fetch parks
 * its result in fetched_, and Activate copies that into active_, which lookups try before the
 * defaults. Fetched values therefore stay invisible to GetValue and AllValues until Activate is
 * called. Completions are queued in calls_, and Step runs that queue.
 */
#include "engine/services/LocalRemoteConfig.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string DefaultText(const RemoteDefault& value) {
    struct {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const {
            char buffer[32];
            // to_chars picks the shortest text that reads back as the same float, so 0.1f becomes
            // "0.1" where std::to_string would give "0.100000". It writes no terminator, hence the
            // string built from a range.
            auto end = std::to_chars(buffer, buffer + sizeof buffer, f).ptr;
            return std::string(buffer, end);
        }
        std::string operator()(const std::string& s) const { return s; }
    } text;
    return std::visit(text, value);
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(Engine& engine, ServiceSettings::RemoteConfig settings,
                                     std::filesystem::path dataFolder)
    : settings_(settings), file_(std::move(dataFolder) / FileName), calls_(engine.TimeData()) {}

void LocalRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    auto status =
        settings_.dependenciesAvailable ? DependencyStatus::Available : DependencyStatus::Unavailable;
    calls_.After(0, [done = std::move(done), status] { done(status); });
}

void LocalRemoteConfig::SetDefaults(const std::map<std::string, RemoteDefault>& defaults,
                                    std::function<void()> done) {
    // Merges into the earlier defaults: a repeated key takes the new text, and keys not named here
    // keep theirs.
    for (const auto& [key, value] : defaults)
        defaults_[key] = DefaultText(value);
    calls_.After(0, std::move(done));
}

// The local server has no cache, so every fetch reads the file afresh whatever cache age is allowed.
void LocalRemoteConfig::Fetch(double, std::function<void()> done) {
    // The file is read when the delay has passed, not at the call, so an edit made in between is
    // picked up.
    calls_.After(settings_.fetchSeconds, [this, done = std::move(done)] {
        std::map<std::string, std::string> values;
        // The failure setting is tested first, so a forced failure neither reads the file nor
        // logs. A failed fetch leaves fetched_ and its flag alone: an earlier result still waiting
        // can be activated.
        if (!settings_.fetchFails && ReadServerFile(values)) {
            fetched_ = std::move(values);
            fetchedWaiting_ = true;
            lastFetchStatus_ = FetchStatus::Success;
        } else {
            lastFetchStatus_ = FetchStatus::Failure;
        }
        // Runs last, so the callback already sees the new status and may activate the values.
        done();
    });
}

bool LocalRemoteConfig::ReadServerFile(std::map<std::string, std::string>& values) const {
    std::ifstream in(file_);
    if (!in) {
        Log::Warning("Remote configuration fetch failed: " + file_.string() + " cannot be read");
        return false;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is no object
    // either; the one check below covers that and a valid file holding, say, an array.
    auto root = nlohmann::json::parse(in, nullptr, false);
    if (!root.is_object()) {
        Log::Error("Remote configuration fetch failed: " + file_.string() + " does not hold a JSON object");
        return false;
    }
    for (const auto& [key, value] : root.items()) {
        // A null is left out, so its key falls back to the default. Strings lose their quotes,
        // while dump turns true into "true" and 1.5 into "1.5".
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return true;
}

void LocalRemoteConfig::Activate(std::function<void(bool)> done) {
    // Remembered before the flag is cleared, because done reports it later. The active map is
    // replaced whole: a key gone from the new fetch returns to its default. A second call without
    // a fetch in between reports false and changes nothing.
    bool activated = fetchedWaiting_;
    if (activated) {
        active_ = fetched_;
        fetchedWaiting_ = false;
    }
    calls_.After(0, [done = std::move(done), activated] { done(activated); });
}

RemoteConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
    if (auto found = active_.find(key); found != active_.end()) return {found->second, ValueSource::Remote};
    if (auto found = defaults_.find(key); found != defaults_.end())
        return {found->second, ValueSource::Default};
    return {};
}

std::map<std::string, RemoteConfigValue> LocalRemoteConfig::AllValues() const {
    std::map<std::string, RemoteConfigValue> all;
    // Defaults go in first so that the active values overwrite them, the same precedence as in
    // GetValue.
    for (const auto& [key, text] : defaults_)
        all[key] = {text, ValueSource::Default};
    for (const auto& [key, text] : active_)
        all[key] = {text, ValueSource::Remote};
    return all;
}

}  // namespace engine
