/*
 * Turns ad events, play time and direct LogEvent calls into analytics events. Each LogEvent
 * overload wraps its work in a closure and gives it to Send, which runs it at once or puts it in
 * held. Update polls CanSend, starts the service on the first frame that allows it and empties the
 * queue; from then on Send no longer queues. SetUp subscribes to AdManager's static events and
 * takes the time from which the engagement minutes count.
 */
#include "modules/publisher/Analytics/FirebaseLogger.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/services/AdService.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/Analytics/FirebaseAnaliticsExtension.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"
#include "modules/zem/Extensions/GameExtensions.h"
#include "modules/zem/Prefs/PlayerDatas.h"
#include "modules/zem/Prefs/ZemLogger.h"

namespace Publisher {

namespace {

engine::AnalyticsService* Analytics() {
    return engine::Engine::FindSystem<engine::AnalyticsService>();
}

// Only the event name is cleaned; parameter names and values go out as given. Without an analytics
// service the event is dropped.
void SendEvent(const std::string& eventName, const std::vector<engine::AnalyticsParameter>& parameters) {
    if (engine::AnalyticsService* analytics = Analytics())
        analytics->LogEvent(FirebaseAnaliticsExtension::ToFireBaseEvent(eventName), parameters);
}

std::string AdCountryCode() {
    auto* ads = engine::Engine::FindSystem<engine::AdService>();
    return ads ? ads->CountryCode() : std::string();
}

}  // namespace

void FirebaseLogger::SetUp() {
    Singleton::SetUp();
    AdManager::OnCallShowAds().Subscribe(
        *this, [this](const std::string& adType, const std::string& placement, bool hasAds) {
            // This line is written as the ad event happens, while the one inside LogEvent appears
            // only when the event is really sent, so the two can be far apart during the hold.
            EditorLog(engine::Format("Call show {0}_ads at: {1} (Has ads: {2})", adType, placement, hasAds));
            LogEvent("show_" + adType + "_ads",
                     std::vector<engine::AnalyticsParameter>{{"has_ads", engine::ToText(hasAds)},
                                                             {"placement", placement}});
        });
    AdManager::OnShowAdsSucess().Subscribe(
        *this, [this](const std::string& adType, const std::string& placement) {
            EditorLog("Show " + adType + "_ads sucess at: " + placement);
            LogEvent("show_" + adType + "_ads_success", {"placement", placement});
        });
    AdManager::OnClickAds().Subscribe(*this, [this](const std::string& adType, const std::string& placement) {
        EditorLog("Click " + adType + "_ads at: " + placement);
        LogEvent("click_" + adType + "_ads", {"placement", placement});
    });
    AdManager::OnApplovinAdsRevenuePaid().Subscribe(
        *this, [this](const engine::AdInfo& info) { OnAdRevenuePaid(info); });
    AdManager::OnInterShowed().Subscribe(*this, [this] {
        // Testing for exactly 3 sends this once per run, on the third interstitial; later ones
        // only raise the count.
        if (++interShowCount == 3) LogEvent("impdau_inter_passed");
    });
    AdManager::OnVideoShowed().Subscribe(*this, [this] {
        if (++rewardShowCount == 3) LogEvent("impdau_reward_passed");
    });
    timeOpen = engine::Time::UnscaledTime();
}

void FirebaseLogger::Start() {
    if (ZemExtension::GameExtensions::IsFirstSessionInDay())
        LogEvent("player_login", {"day_login", engine::ToText(ZemExtension::PlayerDatas::DayLogin())});
}

void FirebaseLogger::Update() {
    // The start comes before the draining, so the service is running and serviceStarted is set
    // when the first held closure is called.
    if (!serviceStarted && CanSend()) {
        StartService();
        while (!held.empty()) {
            // Taken off the queue before it runs, so a closure that logs again does not disturb
            // the loop. Such a nested event is sent directly, ahead of those still held.
            std::function<void()> send = std::move(held.front());
            held.pop_front();
            send();
        }
    }
    // Only the front entry is tested, which is why the list must ascend. With 3 and 5 in front,
    // the first is reported once more than 180 seconds have passed and the second after 300. At
    // most one is reported per frame, so after a long stall the overdue minutes follow on
    // successive frames.
    if (!engagementTimes.empty() &&
        engine::Time::UnscaledTime() - timeOpen > engagementTimes.front() * 60.0f) {
        const int minute = engagementTimes.front();
        engagementTimes.erase(engagementTimes.begin());
        LogEvent("engagement_each_session", {"minute", engine::ToText(minute)});
    }
}

// A missing remote config manager counts as not fetched, so events stay held until one exists and
// has its values.
bool FirebaseLogger::CanSend() const {
    RemoteConfigManager* remote = RemoteConfigManager::Ins();
    return remote && remote->IsFetchedDatas();
}

// The flag is set even when there is no analytics service; held closures then still run, including
// those from WaitForFirebaseInit, and the queue does not keep growing.
void FirebaseLogger::StartService() {
    serviceStarted = true;
    if (engine::AnalyticsService* analytics = Analytics()) {
        analytics->Start();
        analytics->SetUserProperty("sign_up_method", SignUpProvider);
        analytics->SetSessionTimeout(30 * 60);
        // Goes straight to the service rather than through Send, so it precedes the held events;
        // the name needs no cleaning.
        analytics->LogEvent("login");
    }
}

void FirebaseLogger::Send(std::function<void()> send) {
    if (serviceStarted)
        send();
    else
        held.push_back(std::move(send));
}

void FirebaseLogger::LogEvent(const std::string& eventName) {
    // The name is captured by value because the closure may run many frames later, when the
    // caller's string is gone.
    Send([this, eventName] {
        EditorLog("Log event: " + eventName);
        SendEvent(eventName, {});
    });
}

void FirebaseLogger::LogEvent(const std::string& eventName, const engine::AnalyticsParameter& parameter) {
    Send([this, eventName, parameter] {
        EditorLog("Log event with a parameter: " + eventName);
        SendEvent(eventName, {parameter});
    });
}

void FirebaseLogger::LogEvent(const std::string& eventName,
                              const std::vector<engine::AnalyticsParameter>& parameters) {
    Send([this, eventName, parameters] {
        EditorLog("Log event with parameters: " + eventName);
        SendEvent(eventName, parameters);
    });
}

void FirebaseLogger::WaitForFirebaseInit(std::function<void()> finish) {
    // Once the service has started, finish runs inside this call; before that it waits its turn in
    // held.
    Send(std::move(finish));
}

void FirebaseLogger::TryLog(const std::string& eventName, int count, int compareCount) {
    // Equality, not a threshold: a count that jumps from 2 to 4 never logs for a compareCount of
    // 3.
    if (count == compareCount) LogEvent(eventName);
}

void FirebaseLogger::EditorLog(const std::string& content) const {
    // showLog silences only these log lines; the analytics events are sent regardless.
    if (showLog) ZemExtension::ZemLogger::Log("[FirebaseLogger] " + content, engine::Color::Green());
}

// The parameters, country code included, are gathered when the revenue is reported, so a held
// impression keeps the values of that moment.
void FirebaseLogger::OnAdRevenuePaid(const engine::AdInfo& info) {
    LogEvent("ad_impression", std::vector<engine::AnalyticsParameter>{
                                  {"ad_platform", std::string(AdPlatform)},
                                  {"ad_source", info.networkName},
                                  {"ad_unit_name", info.adUnitId},
                                  {"currency", std::string("USD")},
                                  {"value", info.revenue},
                                  {"placement", info.placement},
                                  {"country_code", AdCountryCode()},
                                  {"ad_format", std::string(engine::AdFormatName(info.format))},
                              });
}

}  // namespace Publisher
