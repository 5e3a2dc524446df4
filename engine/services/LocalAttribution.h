#pragma once
// Attribution kept locally: the start and every ad revenue report are lines of
// attribution.jsonl in the data folder. The app token is not written anywhere.
#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/AttributionService.h"
#include "engine/services/JsonLinesFile.h"

namespace engine {

class LocalAttribution : public AttributionService, public EngineSystem {
public:
    static constexpr const char* FileName = "attribution.jsonl";

    explicit LocalAttribution(const std::filesystem::path& dataFolder) : file_(dataFolder / FileName) {}

    void Start(const std::string& appToken, AttributionEnvironment environment) override;
    void TrackAdRevenue(const AdRevenueReport& report) override;

private:
    void Write(const AdRevenueReport& report);

    JsonLinesFile file_;
    bool started_ = false;
    std::vector<AdRevenueReport> waiting_;
};

}  // namespace engine
