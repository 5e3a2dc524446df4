#pragma once
// Where the ad rules come from and which ad units to use; authored with the boot scene.
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/services/AdService.h"

namespace Publisher {

enum class BannerColor { Black = 0, NoColor = 1 };

struct ApplovinConfigs {
    std::string SdkKey;  // supplied with the build's settings; never logged
    std::string AppOpenAdsID;
    std::string InterID;
    std::string BannerID;
    std::string RewardedID;
    engine::BannerPosition BannerPosition = engine::BannerPosition::BottomCenter;
    Publisher::BannerColor BannerColor = Publisher::BannerColor::NoColor;

    void Fields(engine::FieldVisitor& v) {
        v.Field("SdkKey", SdkKey);
        v.Field("AppOpenAdsID", AppOpenAdsID);
        v.Field("InterID", InterID);
        v.Field("BannerID", BannerID);
        v.Field("RewardedID", RewardedID);
        v.Field("BannerPosition", BannerPosition);
        v.Field("BannerColor", BannerColor);
    }
};

struct AdManagerConfig {
    std::string RemoteConfigKey = "test_android";  // remote key of the ad rules' JSON text
    ApplovinConfigs Applovin;

    void Fields(engine::FieldVisitor& v) {
        v.Field("RemoteConfigKey", RemoteConfigKey);
        v.Field("Applovin", Applovin);
    }
};

}  // namespace Publisher
