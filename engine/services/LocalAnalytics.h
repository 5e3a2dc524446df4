#pragma once
// Analytics kept locally: every event and user property is one line of analytics.jsonl in
// the data folder, {"event": name, "parameters": {...}} with the parameters in order, or
// {"userProperty": name, "value": text}.
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/JsonLinesFile.h"

namespace engine {

class LocalAnalytics : public AnalyticsService, public EngineSystem {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    explicit LocalAnalytics(const std::filesystem::path& dataFolder) : file_(dataFolder / FileName) {}

    void Start() override;
    void SetSessionTimeout(double seconds) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) override;

private:
    JsonLinesFile file_;
    bool started_ = false;
};

}  // namespace engine
