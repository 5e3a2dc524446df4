#pragma once
// Starts attribution once the ads are initialised and reports every paid ad impression.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"

namespace Publisher {

class AdjustLogger : public engine::Behaviour {
public:
    std::string AdjustAppToken;  // a setting of the build; never logged

    void Fields(engine::FieldVisitor& v) { v.Field("AdjustAppToken", AdjustAppToken); }

    // The source named in revenue reports: the ad mediation service.
    static constexpr const char* MediationSource = "ad_mediation";

    void Start() override;

private:
    void StartAttribution();

    bool started = false;
};

}  // namespace Publisher
