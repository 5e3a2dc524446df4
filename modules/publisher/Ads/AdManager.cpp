/*
 * Runs interstitial, rewarded, banner and app-open ads on the engine's ad service. SetUp reads the
 * saved rules and starts the service; once that answers, each format subscribes its handlers and
 * requests its ad, and remote rules may replace the saved ones at any point. A show call stores
 * the caller's callback, and the service's later events start a routine that answers it on a
 * following frame. The formats share state: full-screen ads restart the interstitial spacing
 * clock, and isAdsLeaveApp keeps the return from an ad from opening an app-open ad.
 */
#include "modules/publisher/Ads/AdManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/JsonRecord.h"
#include "modules/publisher/Ads/AdName.h"
#include "modules/publisher/RemoteConfig/MyAPIExtention.h"
#include "modules/publisher/RemoteConfig/RemoteConfigHelper.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"
#include "modules/zem/Prefs/PlayerPrefsExtension.h"
#include "modules/zem/Prefs/ZemLogger.h"

namespace Publisher {

namespace {

using engine::AdFormat;
namespace Saved = ZemExtension::PlayerPrefsExtension;

std::string Details(const engine::AdInfo& info) {
    return info.adUnitId + " " + info.networkName + " " + engine::AdFormatName(info.format) + " " +
           info.adUnitId;
}

}  // namespace

// This event and those below are function-local statics, created on first call, so listeners can
// subscribe before a manager exists.
engine::Event<const std::string&, const std::string&, bool>& AdManager::OnCallShowAds() {
    static engine::Event<const std::string&, const std::string&, bool> event;
    return event;
}
engine::Event<const std::string&, const std::string&>& AdManager::OnShowAdsSucess() {
    static engine::Event<const std::string&, const std::string&> event;
    return event;
}
engine::Event<const std::string&, const std::string&>& AdManager::OnClickAds() {
    static engine::Event<const std::string&, const std::string&> event;
    return event;
}
engine::Event<>& AdManager::OnInterShowed() {
    static engine::Event<> event;
    return event;
}
engine::Event<>& AdManager::OnVideoShowed() {
    static engine::Event<> event;
    return event;
}
engine::Event<>& AdManager::OnInitilized() {
    static engine::Event<> event;
    return event;
}
engine::Event<const engine::AdInfo&>& AdManager::OnApplovinAdsRevenuePaid() {
    static engine::Event<const engine::AdInfo&> event;
    return event;
}

// Looked up on each call and may be null, so code outside the service's own callbacks checks it
// first.
engine::AdService* AdManager::Service() const {
    return engine::Engine::FindSystem<engine::AdService>();
}

// Unscaled, so ad spacing and the reward deadline keep running while the game's time is stopped.
float AdManager::Now() const {
    return engine::Time::UnscaledTime();
}

void AdManager::Info(const std::string& text) const {
    if (showLog) ZemExtension::ZemLogger::Log("[Ad Manager] " + text, engine::Color{1, 0, 1, 1});
}

void AdManager::SetUp() {
    Singleton::SetUp();
    RemoteConfigManager::OnFetchComplete().Subscribe(*this, [this] { UpdateRules(); });
    // The current settings double as the fallback when nothing is saved. This comes before InitAds
    // because the format set-ups read click limits from these rules.
    RemoteSettings = Saved::GetValue(AdPlayerPrefsKeys::Settings, RemoteSettings);
    InitAds();
    // CheckShowFirstAOA measures the launch ad's loading time from this point.
    timeFirstLoadAOA = engine::Time::GameTime();
    StartRoutine(FirstOpenTimeLimit());
}

void AdManager::InitAds() {
    Info("InitAds");
    const ApplovinConfigs& units = AndroidConfigs.Applovin;
    Info("Show full id: " + units.InterID);
    Info("RV id: " + units.RewardedID);
    Info("Banner id: " + units.BannerID);
    Info("AOA id: " + units.AppOpenAdsID);
    // Counts the launch as a show, so the first interstitial waits out a full interval.
    lastTimeShowFull = Now();
    engine::AdService* ads = Service();
    if (!ads) {
        engine::Log::Error("[Ad Manager] No ad service; ads stay off.");
        return;
    }
    // The service answers later, when this manager may already be gone.
    engine::Ref<AdManager> self(this);
    ads->Initialize({units.SdkKey}, [self] {
        if (self) self->OnAdsInitialized();
    });
}

engine::Routine AdManager::FirstOpenTimeLimit() {
    // The limit is read when the wait begins, so rules fetched during it do not move this
    // deadline.
    co_await engine::WaitForSecondsRealtime{RemoteSettings.MaxTimeLoadAOAInStart};
    // A load that arrived in time has already made the launch decision. Otherwise both flags are
    // set below, so a late load can no longer open the launch ad.
    if (firstShowAOACalled) co_return;
    Info("Cant show AOA. Time Over!");
    isAOAShowed = true;
    firstShowAOACalled = true;
}

void AdManager::OnAdsInitialized() {
    engine::AdService& ads = *Service();
    SetUpRewarded(ads);
    SetUpInterstitial(ads);
    SetUpBanner(ads);
    if (RemoteSettings.IsBannerInStart && !IsHideBanner) Info("IsBannerInStart");
    SetUpAppOpen(ads);
    // Set after all four formats are prepared and before the event, so a listener may ask for an
    // ad straight away.
    isAdsInited = true;
    Info("AdsInited");
    OnInitilized().Raise();
}

// Has three outcomes: empty text reloads the saved rules, text that parses replaces and saves
// them, and broken text leaves the current ones alone. The set-up counts as complete in each case.
void AdManager::UpdateRules() {
    const std::string& key = AndroidConfigs.RemoteConfigKey;
    const std::string text = MyAPIExtention::CheckCorrect(RemoteConfigHelper::GetString(key));
    Info("Remote values ready");
    Info("Key " + key + ": " + text);
    if (text.empty()) {
        RemoteSettings = Saved::GetValue(AdPlayerPrefsKeys::Settings, RemoteSettings);
    } else {
        engine::JsonResult<AdsRemoteSetting> read = engine::FromJson<AdsRemoteSetting>(text);
        if (read.value && read.error.empty()) {
            // Takes the rules still in force as its argument, so it must run before they are
            // overwritten.
            read.value->KeepInRange(RemoteSettings);
            RemoteSettings = *read.value;
            Saved::SetValue(AdPlayerPrefsKeys::Settings, RemoteSettings);
        } else {
            engine::Log::Error("[Ad Manager] Ad rules under " + key +
                               " do not parse; the current rules stay. " + read.error);
        }
    }
    // The spacing starts over under the new rules, so a fetch also postpones the next
    // interstitial.
    lastTimeShowFull = Now();
    settingComplete = true;
}

bool AdManager::CheckTimeBetweenShowFull() {
    // With an interval of 30, a last show at 100 and the clock at 112, 12 seconds have passed, the
    // log says 18 remain and the answer is false. At 130 it turns true, since the bound is
    // inclusive.
    const float waited = Now() - lastTimeShowFull;
    Info(engine::Format("Show full available in {0} ",
                        std::max(lastTimeShowFull + RemoteSettings.TimeBetweenShowFull - Now(), 0.0f)));
    return waited >= RemoteSettings.TimeBetweenShowFull;
}

// Covers permission and spacing but not loading; IsInterReady answers that separately.
bool AdManager::CanShowFull() {
    return !IsCheating && isAdsInited && CheckTimeBetweenShowFull();
}

bool AdManager::IsInterReady() const {
    engine::AdService* ads = Service();
    return ads && ads->IsReady(AdFormat::Interstitial, AndroidConfigs.Applovin.InterID);
}

bool AdManager::IsRewardedReady() const {
    engine::AdService* ads = Service();
    return ads && ads->IsReady(AdFormat::Rewarded, AndroidConfigs.Applovin.RewardedID);
}

// Makes the next interstitial wait as if one had just been shown.
void AdManager::ResetTimeShowFull() {
    lastTimeShowFull = Now();
}

// Restarts the quiet period that CheckShowRefocusAOA keeps after a closed interstitial or rewarded
// video.
void AdManager::ResetLastTimeCloseRewardInter() {
    lastTimeCloseRewardInter = Now();
}

// Banner

void AdManager::SetUpBanner(engine::AdService& ads) {
    // At the click limit no banner is created and no handler is attached.
    if (numClickBanner >= RemoteSettings.MaxClickBanner) {
        Info("RequestCan'tRequest");
        return;
    }
    engine::AdFormatEvents& events = ads.Events(AdFormat::Banner);
    events.loadFailed.Subscribe(
        *this, [this](const std::string&, const engine::AdError&) { Info("FailLoadBanner"); });
    events.clicked.Subscribe(*this, [this](const engine::AdInfo&) {
        // A click can take the player out of the app; the flag lets the return pass without an
        // app-open ad.
        isAdsLeaveApp = true;
        ++numClickBanner;
        // Equality hides the banner once, on the click that reaches the limit: with a limit of 3,
        // the third. ShowBanner refuses from then on.
        if (numClickBanner == RemoteSettings.MaxClickBanner) HideBanner();
    });
    events.revenuePaid.Subscribe(*this,
                                 [](const engine::AdInfo& info) { OnApplovinAdsRevenuePaid().Raise(info); });
    const engine::Color background = AndroidConfigs.Applovin.BannerColor == BannerColor::NoColor
                                         ? engine::Color{1, 1, 1, 0}
                                         : engine::Color{0, 0, 0, 1};
    ads.CreateBanner(AndroidConfigs.Applovin.BannerID, AndroidConfigs.Applovin.BannerPosition, background);
}

void AdManager::ShowBanner() {
    if (IsCheating) return;
    if (!RemoteSettings.IsShowBanner) {
        Info("Can't Show Banner");
        return;
    }
    if (numClickBanner >= RemoteSettings.MaxClickBanner) {
        Info("Can't Request Banner");
        return;
    }
    // Remembered so that closing an app-open ad restores the banner only if it had been requested.
    isAreadyShowBanner = true;
    Info("ShowBanner: " + AndroidConfigs.Applovin.BannerID);
    if (engine::AdService* ads = Service()) ads->Show(AdFormat::Banner, AndroidConfigs.Applovin.BannerID, "");
}

void AdManager::HideBanner() {
    Info("Hide banner");
    engine::AdService* ads = Service();
    // Before initialization there is no banner to hide, so the wish is kept in IsHideBanner, which
    // later stops an app-open ad from bringing the banner back.
    if (isAdsInited && ads)
        ads->HideBanner(AndroidConfigs.Applovin.BannerID);
    else
        IsHideBanner = true;
}

// Interstitial

void AdManager::SetUpInterstitial(engine::AdService& ads) {
    if (numClickFull >= RemoteSettings.MaxClickFull || IsInterReady()) return;
    engine::AdFormatEvents& events = ads.Events(AdFormat::Interstitial);
    events.displayed.Subscribe(*this, [this](const engine::AdInfo& info) {
        // ShowFull stamped the request; this moves the clock to the actual display.
        lastTimeShowFull = Now();
        OnInterShowed().Raise();
        OnShowAdsSucess().Raise(AdName::Inter, info.placement);
        Info("AdDisplayed " + Details(info));
    });
    events.loaded.Subscribe(*this, [this](const engine::AdInfo& info) {
        // A successful load ends the back-off, so the next failure starts again from the shortest
        // wait.
        curRetryFull = 0;
        Info("AdLoaded " + Details(info));
    });
    events.clicked.Subscribe(*this, [this](const engine::AdInfo& info) {
        OnClickAds().Raise(AdName::Inter, info.placement);
        isAdsLeaveApp = true;
        ++numClickFull;
    });
    events.loadFailed.Subscribe(*this, [this](const std::string&, const engine::AdError&) {
        Info("Interstitial failed to load");
        ++curRetryFull;
        // The wait doubles with each failure in a row: 2, 4, 8, 16, 32, then 64 seconds, where the
        // cap of 6 holds it.
        StartRoutine(RetryFull(std::pow(2.0f, static_cast<float>(std::min(6, curRetryFull)))));
    });
    events.displayFailed.Subscribe(*this, [this](const engine::AdInfo&, const engine::AdError& error) {
        engine::Log::Error("[Ad Manager] " + error.message);
        LoadFull();
        // The caller is waiting to continue, so a failed display must finish the request just as a
        // close does.
        StartRoutine(CompleteFull());
    });
    events.hidden.Subscribe(*this, [this](const engine::AdInfo&) {
        // One stamp serves two rules: the spacing between interstitials and the quiet period
        // before a refocus ad.
        lastTimeCloseRewardInter = lastTimeShowFull = Now();
        LoadFull();
        StartRoutine(CompleteFull());
        // The saved count stops at 3, which also ends the writes.
        if (AdSavedSettings::NumInterShowed() < 3)
            AdSavedSettings::SetNumInterShowed(AdSavedSettings::NumInterShowed() + 1);
    });
    events.revenuePaid.Subscribe(*this,
                                 [](const engine::AdInfo& info) { OnApplovinAdsRevenuePaid().Raise(info); });
    LoadFull();
}

void AdManager::LoadFull() {
    if (engine::AdService* ads = Service())
        ads->Load(AdFormat::Interstitial, AndroidConfigs.Applovin.InterID);
}

engine::Routine AdManager::RetryFull(float seconds) {
    co_await engine::WaitForSeconds{seconds};  // game time: the wait stops while paused
    LoadFull();
}

// Calls finish whether or not an ad appears. A shown ad finishes through its hidden or
// displayFailed event; cheating, missing initialization, too short a spacing or no loaded ad go
// straight to CompleteFull. There is one callback slot, so a newer call replaces a finish still
// waiting.
void AdManager::ShowFull(const std::string& placement, std::function<void()> finish) {
    OnFullClosed = std::move(finish);
    if (isAdsInited && !IsCheating) {
        // Raised before the spacing check, so listeners also hear of requests that end without an
        // ad.
        OnCallShowAds().Raise(AdName::Inter, placement, IsInterReady());
        if (CheckTimeBetweenShowFull() && IsInterReady()) {
            isAdsLeaveApp = true;
            lastTimeShowFull = Now();
            Info("Show inter: " + AndroidConfigs.Applovin.InterID);
            Service()->Show(AdFormat::Interstitial, AndroidConfigs.Applovin.InterID, placement);
            return;
        }
    }
    StartRoutine(CompleteFull());
}

engine::Routine AdManager::CompleteFull() {
    // The frame's delay keeps finish from running inside ShowFull or inside the service's event.
    co_await engine::NextFrame{};
    // The slot is emptied before the call, so finish may itself ask for another ad, and a second
    // completion finds nothing to run.
    if (auto finish = std::exchange(OnFullClosed, nullptr)) finish();
}

// Rewarded video

void AdManager::SetUpRewarded(engine::AdService& ads) {
    if (numClickReward >= RemoteSettings.MaxClickVideo || IsRewardedReady()) return;
    engine::AdFormatEvents& events = ads.Events(AdFormat::Rewarded);
    events.loaded.Subscribe(*this, [this](const engine::AdInfo&) { currentRetryRewardedVideo = 0; });
    events.loadFailed.Subscribe(*this, [this](const std::string&, const engine::AdError& error) {
        Info(std::string("Rewarded ad failed to load with error code: ") +
             engine::AdErrorCodeName(error.code));
        // Retries at once, up to maxRetryCount failures in a row. After that a new load waits for
        // another trigger, such as ShowRewardedVideo finding no ad.
        if (currentRetryRewardedVideo < maxRetryCount) {
            ++currentRetryRewardedVideo;
            LoadRewarded();
        }
    });
    events.displayFailed.Subscribe(*this, [this](const engine::AdInfo&, const engine::AdError& error) {
        Info(std::string("Rewarded ad failed to display with error code: ") +
             engine::AdErrorCodeName(error.code));
        LoadRewarded();
        // The argument means "do not wait for a reward"; the answer is still worked out from
        // triggerCompleteMethod.
        StartRewardedCompletion(false);
    });
    events.displayed.Subscribe(*this, [this](const engine::AdInfo& info) {
        OnVideoShowed().Raise();
        OnShowAdsSucess().Raise(AdName::Reward, info.placement);
        // A rewarded video also postpones the next interstitial.
        lastTimeShowFull = Now();
    });
    events.clicked.Subscribe(*this, [this](const engine::AdInfo& info) {
        OnClickAds().Raise(AdName::Reward, info.placement);
        isAdsLeaveApp = true;
        ++numClickReward;
    });
    events.hidden.Subscribe(*this, [this](const engine::AdInfo&) {
        lastTimeCloseRewardInter = lastTimeShowFull = Now();
        LoadRewarded();
        // Still true means no reward has been reported yet, so the completion waits a little for
        // one. If the reward came first, its own completion is already under way.
        if (triggerCompleteMethod) StartRewardedCompletion(true);
    });
    events.rewardReceived.Subscribe(*this, [this](const engine::AdInfo&, const engine::AdReward&) {
        // The flag is inverted: true while the reward is outstanding, false once it is earned.
        triggerCompleteMethod = false;
        LoadRewarded();
        // A close reported first is already waiting and now answers true.
        if (!rewardedCompletion) StartRewardedCompletion(false);
        if (AdSavedSettings::NumRewardShowed() < 3)
            AdSavedSettings::SetNumRewardShowed(AdSavedSettings::NumRewardShowed() + 1);
    });
    events.revenuePaid.Subscribe(*this,
                                 [](const engine::AdInfo& info) { OnApplovinAdsRevenuePaid().Raise(info); });
    LoadRewarded();
}

void AdManager::LoadRewarded() {
    if (engine::AdService* ads = Service()) ads->Load(AdFormat::Rewarded, AndroidConfigs.Applovin.RewardedID);
}

// Answers inside this call when cheating (true) or when no ad is loaded (false). Otherwise the
// answer comes from CompleteRewarded after the ad's events, so callers must cope with both
// timings.
void AdManager::ShowRewardedVideo(const std::string& placement, std::function<void(bool)> callback) {
    // The newer request takes over: an older answer still on its way is dropped.
    StopRoutine(rewardedCompletion);
    OnCompleteMethod = std::move(callback);
    // Rearmed for each request, so a reward earned earlier cannot pay for this one.
    triggerCompleteMethod = true;
    const bool ready = IsRewardedReady();
    OnCallShowAds().Raise(AdName::Reward, placement, ready);
    if (IsCheating) {
        if (auto answer = std::exchange(OnCompleteMethod, nullptr)) answer(true);
        return;
    }
    if (ready) {
        isAdsLeaveApp = true;
        Info("Show vd: " + AndroidConfigs.Applovin.RewardedID);
        Service()->Show(AdFormat::Rewarded, AndroidConfigs.Applovin.RewardedID, placement);
        return;
    }
    // Gives a later attempt an ad to show, although this one fails.
    LoadRewarded();
    if (auto answer = std::exchange(OnCompleteMethod, nullptr)) answer(false);
}

void AdManager::StartRewardedCompletion(bool waitForReward) {
    // One completion runs at a time; a newer event replaces the routine that was waiting.
    StopRoutine(rewardedCompletion);
    rewardedCompletion = StartRoutine(CompleteRewarded(waitForReward));
}

// Handles a close that arrives before its reward. If the close comes at 10.0 and the reward at
// 10.1, within the grace time, the wait ends early and the answer is true. With no reward by the
// deadline it is false.
engine::Routine AdManager::CompleteRewarded(bool waitForReward) {
    lastTimeShowFull = Now();
    if (waitForReward) {
        const float deadline = Now() + RewardGraceSeconds;
        co_await engine::WaitUntil{[this, deadline] { return !triggerCompleteMethod || Now() >= deadline; }};
    }
    co_await engine::NextFrame{};
    // The flag is read after the extra frame, so a reward landing during that frame still counts.
    if (auto answer = std::exchange(OnCompleteMethod, nullptr)) answer(!triggerCompleteMethod);
}

// App-open ad

void AdManager::SetUpAppOpen(engine::AdService& ads) {
    engine::AdFormatEvents& events = ads.Events(AdFormat::AppOpen);
    events.displayed.Subscribe(*this, [this](const engine::AdInfo& info) {
        OnShowAdsSucess().Raise(AdName::AOA, info.placement);
        // Must be read before HideBanner, which can set IsHideBanner itself.
        needReopenBanner = !IsHideBanner;
        HideBanner();
    });
    events.displayFailed.Subscribe(*this, [this](const engine::AdInfo&, const engine::AdError&) {
        Info("ShowAOAFailed");
        LoadAppOpen();
    });
    events.clicked.Subscribe(
        *this, [](const engine::AdInfo& info) { OnClickAds().Raise(AdName::AOA, info.placement); });
    events.hidden.Subscribe(*this, [this](const engine::AdInfo&) {
        LoadAppOpen();
        isAOAShowed = true;
        if (needReopenBanner && isAreadyShowBanner) ShowBanner();
        Info("AOA Hidden");
    });
    // Runs on every load, but the launch decision is made once, so later loads only write a log
    // line.
    events.loaded.Subscribe(*this, [this](const engine::AdInfo&) { CheckShowFirstAOA(); });
    events.loadFailed.Subscribe(*this, [this](const std::string&, const engine::AdError& error) {
        Info(engine::Format("LoadAOAFailed: {0} {1} - {2}", engine::AdErrorCodeName(error.code),
                            error.loadFailureDetails, error.message));
        LoadAppOpen();
    });
    events.revenuePaid.Subscribe(*this,
                                 [](const engine::AdInfo& info) { OnApplovinAdsRevenuePaid().Raise(info); });
    LoadAppOpen();
}

void AdManager::LoadAppOpen() {
    if (engine::AdService* ads = Service())
        ads->Load(AdFormat::AppOpen, AndroidConfigs.Applovin.AppOpenAdsID);
}

void AdManager::ShowAppOpen(const std::string& placement) {
    Info("Show AOA: " + placement);
    if (IsCheating || !RemoteSettings.IsShowAOA) {
        Info("App-open ads are not allowed");
        // An ad that is not allowed counts as shown. One that is merely not loaded returns further
        // down without touching the flag.
        isAOAShowed = true;
        return;
    }
    engine::AdService* ads = Service();
    const bool ready = ads && ads->IsReady(AdFormat::AppOpen, AndroidConfigs.Applovin.AppOpenAdsID);
    OnCallShowAds().Raise(AdName::AOA, placement, ready);
    if (!ready) return;
    ads->Show(AdFormat::AppOpen, AndroidConfigs.Applovin.AppOpenAdsID, placement);
    // Closing the ad gives focus back to the app, and the flag keeps that from opening another
    // one.
    isAdsLeaveApp = true;
}

void AdManager::CheckShowFirstAOA() {
    const float loadTime = engine::Time::GameTime() - timeFirstLoadAOA;
    Info(engine::Format("Check show AOA: Total time Load: {0}. Max time load: {1}", loadTime,
                        RemoteSettings.MaxTimeLoadAOAInStart));
    if (firstShowAOACalled) return;
    // Set before the decision, so skipping the ad also uses up the launch's one chance.
    firstShowAOACalled = true;
    // With a limit of 5 and a start at 2, a load at 6 is in time and one at 8 is skipped. When the
    // rules spare the first login, that launch only saves the skipped flag, and later launches
    // show the ad.
    if (engine::Time::GameTime() > timeFirstLoadAOA + RemoteSettings.MaxTimeLoadAOAInStart)
        Info("Skip AOA");
    else if (!RemoteSettings.SkipAOAInFirstTimeLogin || AdSavedSettings::IsSkippedAOA())
        ShowAppOpen("first_open");
    else
        AdSavedSettings::SetIsSkippedAOA(true);
}

void AdManager::OnApplicationFocus(bool hasFocus) {
    Info(std::string("Application focuse: ") + (hasFocus ? "True" : "False"));
    if (hasFocus) CheckShowRefocusAOA();
}

void AdManager::CheckShowRefocusAOA() {
    if (!RemoteSettings.IsRefocusShowAds) return;
    const ZemExtension::DateTime now = ZemExtension::DateTime::Now();
    // Compares saved calendar time, so the interval also holds across restarts of the app, unlike
    // the session clock used below.
    if (now.SecondsSince(AdSavedSettings::LastTimeRefocusShow()) < RemoteSettings.TimeBetweenRefocusShow)
        return;
    Info(engine::Format("Last time: {0}", lastTimeCloseRewardInter));
    Info(engine::Format("Last time: {0}", Now()));
    if (Now() < lastTimeCloseRewardInter + RemoteSettings.TimeBetweenInterRewardAOA) return;
    // Tested last and cleared here, so the flag excuses one return; a return stopped by an earlier
    // check leaves it set.
    if (isAdsLeaveApp) {
        isAdsLeaveApp = false;
        return;
    }
    ShowAppOpen("app_unpause");
    // Stamped after the attempt even if no ad was ready, so the next try waits a full interval as
    // well.
    AdSavedSettings::SetLastTimeRefocusShow(now);
}

}  // namespace Publisher
