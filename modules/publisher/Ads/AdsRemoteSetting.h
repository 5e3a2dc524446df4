#pragma once
// The ad rules, as received in the remote configuration and saved for the next start.
#include "engine/core/FieldVisitor.h"

namespace Publisher {

struct AdsRemoteSetting {
    // Banner Settings
    bool IsShowBanner = true;
    bool IsBannerInStart = true;
    int MaxClickBanner = 3;
    // Inter & Reward Video Settings
    int TimeBetweenShowFull = 20;  // real seconds between full-screen ads
    int MaxClickFull = 3;
    int MaxClickVideo = 3;
    // AOA Settings
    bool IsShowAOA = true;
    float MaxTimeLoadAOAInStart = 10;  // seconds
    int TimeBetweenRefocusShow = 5;    // wall-clock seconds
    int TimeBetweenInterRewardAOA = 15;
    bool IsRefocusShowAds = true;
    bool SkipAOAInFirstTimeLogin = false;

    void Fields(engine::FieldVisitor& v) {
        v.Field("IsShowBanner", IsShowBanner);
        v.Field("IsBannerInStart", IsBannerInStart);
        v.Field("MaxClickBanner", MaxClickBanner);
        v.Field("TimeBetweenShowFull", TimeBetweenShowFull);
        v.Field("MaxClickFull", MaxClickFull);
        v.Field("MaxClickVideo", MaxClickVideo);
        v.Field("IsShowAOA", IsShowAOA);
        v.Field("MaxTimeLoadAOAInStart", MaxTimeLoadAOAInStart);
        v.Field("TimeBetweenRefocusShow", TimeBetweenRefocusShow);
        v.Field("TimeBetweenInterRewardAOA", TimeBetweenInterRewardAOA);
        v.Field("IsRefocusShowAds", IsRefocusShowAds);
        v.Field("SkipAOAInFirstTimeLogin", SkipAOAInFirstTimeLogin);
    }

    // A time or count below 0 or beyond what a rule can mean keeps the value of inForce,
    // with a warning naming the rule; the remote text is outside input.
    void KeepInRange(const AdsRemoteSetting& inForce);
};

}  // namespace Publisher
