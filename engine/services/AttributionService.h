#pragma once
// The attribution service as the game calls it: start with the app's token, and report the
// revenue of paid ad impressions.
#include <string>

namespace engine {

enum class AttributionEnvironment { Sandbox, Production };

struct AdRevenueReport {
    std::string source;  // the mediation service that paid
    double revenue = 0;
    std::string currency;  // "USD"
    std::string network;
    std::string adUnit;
    std::string placement;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Start(const std::string& appToken, AttributionEnvironment environment) = 0;
    // Reports sent before Start are kept and handed over when it starts.
    virtual void TrackAdRevenue(const AdRevenueReport& report) = 0;
};

}  // namespace engine
