#pragma once
// The analytics service as the game calls it: start collecting, set user properties and
// send events whose parameters keep their order and their type.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Events sent before Start are not collected.
    virtual void Start() = 0;
    virtual void SetSessionTimeout(double seconds) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace engine
