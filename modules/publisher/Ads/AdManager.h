#pragma once
// The game's only entry to advertising: banner, interstitials ("full"), rewarded videos and
// app-open ads under the remote ad rules. Callers' callbacks come one frame after the outcome,
// never inside the ad service's own callback; a newer request replaces a pending callback.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Routine.h"
#include "engine/services/AdService.h"
#include "modules/publisher/Ads/AdManagerConfig.h"
#include "modules/publisher/Ads/AdSavedSettings.h"
#include "modules/publisher/Ads/AdsRemoteSetting.h"
#include "modules/zem/Extensions/Singleton.h"

namespace Publisher {

class AdManager : public ZemExtension::Singleton<AdManager> {
public:
    bool IsCheating = false;  // test setting: no ads shown, every rewarded request succeeds
    bool showLog = true;
    AdManagerConfig AndroidConfigs;
    AdsRemoteSetting RemoteSettings;  // authored start value until a record is saved
    bool IsHideBanner = false;

    void Fields(engine::FieldVisitor& v) {
        v.Field("IsCheating", IsCheating);
        v.Field("showLog", showLog);
        v.Field("AndroidConfigs", AndroidConfigs);
        v.Field("RemoteSettings", RemoteSettings);
        v.Field("IsHideBanner", IsHideBanner);
    }

    // Ad type ("interstitial", "rewarded", "aoa"), placement, whether an ad was ready.
    static engine::Event<const std::string&, const std::string&, bool>& OnCallShowAds();
    static engine::Event<const std::string&, const std::string&>& OnShowAdsSucess();
    static engine::Event<const std::string&, const std::string&>& OnClickAds();
    static engine::Event<>& OnInterShowed();
    static engine::Event<>& OnVideoShowed();
    static engine::Event<>& OnInitilized();
    static engine::Event<const engine::AdInfo&>& OnApplovinAdsRevenuePaid();

    void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> callback);
    void ShowFull(const std::string& placement, std::function<void()> finish);
    bool CanShowFull();
    bool IsInterReady() const;
    bool IsRewardedReady() const;
    void ShowBanner();
    void HideBanner();
    // True while banner clicks are below the cap (the name reads the other way round).
    bool IsClickedMaxBanner() const { return numClickBanner < RemoteSettings.MaxClickBanner; }
    bool CanRequestVideo() const { return numClickReward < RemoteSettings.MaxClickVideo; }
    void ResetTimeShowFull();
    void ResetLastTimeCloseRewardInter();
    const AdManagerConfig& Configs() const { return AndroidConfigs; }

    bool SettingComplete() const { return settingComplete; }
    bool IsAdsInited() const { return isAdsInited; }
    bool IsAdsLeaveApp() const { return isAdsLeaveApp; }
    bool IsAOAShowed() const { return isAOAShowed; }

    void SetUp() override;
    void OnApplicationFocus(bool hasFocus) override;

    // A rewarded ad closed before its reward was reported waits this long for it.
    static constexpr float RewardGraceSeconds = 1;

private:
    engine::AdService* Service() const;
    void InitAds();
    void OnAdsInitialized();
    void UpdateRules();
    bool CheckTimeBetweenShowFull();
    float Now() const;

    void SetUpRewarded(engine::AdService& ads);
    void SetUpInterstitial(engine::AdService& ads);
    void SetUpBanner(engine::AdService& ads);
    void SetUpAppOpen(engine::AdService& ads);

    void LoadFull();
    void LoadRewarded();
    void LoadAppOpen();
    engine::Routine RetryFull(float seconds);
    engine::Routine FirstOpenTimeLimit();
    engine::Routine CompleteFull();
    engine::Routine CompleteRewarded(bool waitForReward);
    void StartRewardedCompletion(bool waitForReward);

    void ShowAppOpen(const std::string& placement);
    void CheckShowFirstAOA();
    void CheckShowRefocusAOA();

    void Info(const std::string& text) const;

    bool settingComplete = false;
    bool isAdsInited = false;
    bool isAdsLeaveApp = false;
    bool isAOAShowed = false;
    float timeFirstLoadAOA = 0;
    int numClickBanner = 0;
    bool isAreadyShowBanner = false;
    int curRetryFull = 0;
    float lastTimeShowFull = 0;
    int numClickFull = 0;
    std::function<void()> OnFullClosed;
    bool firstShowAOACalled = false;
    float lastTimeCloseRewardInter = 0;
    bool needReopenBanner = false;
    int numClickReward = 0;
    bool triggerCompleteMethod = false;  // the pending rewarded request is not yet rewarded
    int currentRetryRewardedVideo = 0;
    int maxRetryCount = 3;
    std::function<void(bool)> OnCompleteMethod;
    engine::RoutineHandle rewardedCompletion;
};

}  // namespace Publisher
