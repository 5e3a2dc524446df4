/*
 * Turns analytics calls into JSON lines in file_. Events depend on started_, user properties do
 * not, and the session time-out is only logged.
 */
#include "engine/services/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

void LocalAnalytics::Start() {
    started_ = true;
    Log::Info("Analytics collection started");
}

void LocalAnalytics::SetSessionTimeout(double seconds) {
    Log::Info(Format("Analytics session time-out: {0} s", seconds));
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    file_.Append(nlohmann::ordered_json{{"userProperty", name}, {"value", value}}.dump());
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!started_) {
        Log::Warning("Analytics event " + name + " dropped: collection has not started");
        return;
    }
    // Starts as an object so that an event without parameters writes {} and not null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // visit stores each value with its own type, so the integer 5 is written as 5 and the double
    // as 5.0. A repeated name keeps its first place but takes the last value.
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    file_.Append(nlohmann::ordered_json{{"event", name}, {"parameters", values}}.dump());
}

}  // namespace engine
