/*
 * Writes the start and the ad revenue reports as JSON lines. Until Start succeeds, reports wait in
 * memory in waiting_; after that each goes straight to the file.
 */
#include "engine/services/LocalAttribution.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

void LocalAttribution::Start(const std::string& appToken, AttributionEnvironment environment) {
    if (started_) {
        Log::Warning("Attribution is already started");
        return;
    }
    // Returns with started_ still false, so waiting reports are kept and a later Start with a
    // token can succeed.
    if (appToken.empty()) {
        Log::Error("Attribution cannot start without an app token");
        return;
    }
    started_ = true;
    const char* name = environment == AttributionEnvironment::Production ? "production" : "sandbox";
    // Written before the waiting reports, so the start line precedes the revenue lines of this
    // run, which follow in the order they were tracked.
    file_.Append(nlohmann::ordered_json{{"start", {{"environment", name}}}}.dump());
    for (const auto& report : waiting_)
        Write(report);
    waiting_.clear();
}

void LocalAttribution::TrackAdRevenue(const AdRevenueReport& report) {
    if (started_)
        Write(report);
    else
        waiting_.push_back(report);
}

// Called only once started; the nested braces build one object under the key adRevenue.
void LocalAttribution::Write(const AdRevenueReport& report) {
    file_.Append(nlohmann::ordered_json{{"adRevenue",
                                         {{"source", report.source},
                                          {"revenue", report.revenue},
                                          {"currency", report.currency},
                                          {"network", report.network},
                                          {"adUnit", report.adUnit},
                                          {"placement", report.placement}}}}
                     .dump());
}

}  // namespace engine
