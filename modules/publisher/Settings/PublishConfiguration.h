#pragma once
// The publisher settings asset: the SDK key and app ids supplied with the build, and the
// consent links. Authored only; keys are never logged.
#include <string>

#include "engine/data/DataAsset.h"

namespace Publisher {

struct PublishConsentSettings {
    std::string PrivacyPolicyUrl;
    std::string TermOfServiceUrl;

    void Fields(engine::FieldVisitor& v) {
        v.Field("PrivacyPolicyUrl", PrivacyPolicyUrl);
        v.Field("TermOfServiceUrl", TermOfServiceUrl);
    }
};

class PublishConfiguration : public engine::DataAsset {
public:
    std::string ApplovinSDKKey;
    std::string AdMobAndroidAppId;
    std::string AdMobIosAppId;
    PublishConsentSettings SettingsAndroid;

    const PublishConsentSettings& Settings() const { return SettingsAndroid; }

    void Fields(engine::FieldVisitor& v) override {
        v.Field("ApplovinSDKKey", ApplovinSDKKey);
        v.Field("AdMobAndroidAppId", AdMobAndroidAppId);
        v.Field("AdMobIosAppId", AdMobIosAppId);
        v.Field("SettingsAndroid", SettingsAndroid);
    }
};

}  // namespace Publisher
