/*
 * Checks what FirebaseLogger sends by reading back the JSON lines that the local analytics service
 * writes to a file. Events logged before the first remote fetch are held and then written in
 * order; later ones go out at once. CreateLogger therefore sets up the services and the remote
 * config manager first, and a test steps time past the fetch before it expects output. Besides
 * direct calls, the logger reports day logins, engagement minutes and the static events of
 * AdManager.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"
#include "modules/zem/Extensions/GameExtensions.h"
#include "modules/zem/Prefs/PlayerDatas.h"
#include "tests/modules/publisher/PublisherFixture.h"

namespace Publisher {
namespace {

class FirebaseLoggerTest : public testing::PublisherFixture {
protected:
    FirebaseLogger& CreateLogger() {
        AddServices();
        Create<RemoteConfigManager>();
        return Create<FirebaseLogger>();
    }
    // The parameters of the events of this name, in order.
    std::vector<nlohmann::ordered_json> Sent(const std::string& name) const {
        std::vector<nlohmann::ordered_json> found;
        // A line without an "event" key, such as a user property, yields the empty default and is
        // passed over instead of raising an error.
        for (const auto& line : ReadJsonLines(engine::LocalAnalytics::FileName)) {
            if (line.value("event", "") == name) found.push_back(line["parameters"]);
        }
        return found;
    }
};

TEST_F(FirebaseLoggerTest, EventsAreHeldUntilTheFirstFetchThenSentInOrderAfterTheServiceStarts) {
    FirebaseLogger& logger = CreateLogger();
    StepSeconds(0.5);
    logger.LogEvent("Level Start");
    logger.LogEvent("coin", {"amount", std::string("5")});
    bool waited = false;
    logger.WaitForFirebaseInit([&] { waited = true; });
    // Only 1.5 s have passed and the fetch is not done, so neither the events nor the waiting
    // callback may have gone out.
    StepSeconds(1);
    EXPECT_TRUE(ReadJsonLines(engine::LocalAnalytics::FileName).empty());
    EXPECT_FALSE(waited);

    StepSeconds(2);
    const auto lines = ReadJsonLines(engine::LocalAnalytics::FileName);
    // One user property and three events. The logger adds "login" itself and puts it before the
    // held events, which makes "coin" the last line.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["userProperty"], "sign_up_method");
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"login", "level_start", "coin"}));
    EXPECT_EQ(lines[3]["parameters"]["amount"], "5");
    EXPECT_TRUE(waited);

    logger.LogEvent("after");
    EXPECT_EQ(SentEvents().back(), "after") << "sent at once from the first fetch on";
}

TEST_F(FirebaseLoggerTest, NothingIsSentWhileTheRemoteServiceCannotStart) {
    // Without its dependencies the remote service never completes a fetch, so the event stays held
    // however long the test runs.
    settings.remoteConfig.dependenciesAvailable = false;
    FirebaseLogger& logger = CreateLogger();
    logger.LogEvent("level_start");
    StepSeconds(5);
    EXPECT_TRUE(ReadJsonLines(engine::LocalAnalytics::FileName).empty());
}

TEST_F(FirebaseLoggerTest, LoginIsSentOnTheFirstStartOfADayWithTheDayCount) {
    using ZemExtension::DateTime;
    // From 22:00 to 8:00 is only ten hours, but the calendar day changes, so the day count goes
    // from 4 to 5.
    ZemExtension::PlayerDatas::SetLastTimeLogin(
        DateTime(2026, 3, 4, 22, 0, 0, ZemExtension::DateTimeKind::Local));
    ZemExtension::PlayerDatas::SetDayLogin(4);
    ZemExtension::GameExtensions::CheckFirstSession(
        DateTime(2026, 3, 5, 8, 0, 0, ZemExtension::DateTimeKind::Local));
    CreateLogger();
    StepSeconds(3);
    // An hour later on the same day this is no longer a first session, so the second logger must
    // not send another login.
    ZemExtension::GameExtensions::CheckFirstSession(
        DateTime(2026, 3, 5, 9, 0, 0, ZemExtension::DateTimeKind::Local));
    Create<FirebaseLogger>();  // a later start of the same day
    StepSeconds(1);

    const auto logins = Sent("player_login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]["day_login"], "5");
}

TEST_F(FirebaseLoggerTest, EngagementMinutesAreReportedOncePerFrameOnRealTime) {
    settings.remoteConfig.fetchSeconds = 0;
    CreateLogger();
    // Eight steps of 0.125 s make exactly 1 s in binary, so the 179 s below end on 180 s with no
    // rounding error.
    Step(8, 0.125);                 // the first fetch is done: events go out at once
    engine::Time::SetTimeScale(0);  // paused: real time still counts
    Step(1, 179);
    EXPECT_TRUE(Sent("engagement_each_session").empty()) << "exactly 3 minutes is not past them";
    // Reaches 301 s and so passes the marks of 3 and 5 minutes in a single frame. Only the first
    // is reported now; the second follows in the next frames.
    Step(1, 121);
    EXPECT_EQ(Sent("engagement_each_session").size(), 1u) << "one threshold per frame";
    Step(2);
    const auto reports = Sent("engagement_each_session");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["minute"], "3");
    EXPECT_EQ(reports[1]["minute"], "5");
}

TEST_F(FirebaseLoggerTest, AdManagerEventsBecomeAdEvents) {
    settings.remoteConfig.fetchSeconds = 0;
    CreateLogger();
    StepSeconds(0.5);
    // The events are static, so they can be raised without creating an AdManager; the logger's
    // subscriptions are all that is tested.
    AdManager::OnCallShowAds().Raise("interstitial", "level_end", true);
    AdManager::OnShowAdsSucess().Raise("rewarded", "reward_boost_speed");
    AdManager::OnClickAds().Raise("aoa", "first_open");
    AdManager::OnApplovinAdsRevenuePaid().Raise(
        engine::AdInfo{"aoa-unit", engine::AdFormat::AppOpen, "TestNet", "first_open", 0.25});
    // Four shows of each kind must lead to one event of each kind: it is sent when its threshold
    // is passed and not repeated for later shows.
    for (int shown = 0; shown < 4; ++shown) {
        AdManager::OnInterShowed().Raise();
        AdManager::OnVideoShowed().Raise();
    }

    // Parameters in the order sent.
    auto only = [&](const char* name) {
        // Returns the parameters as text when the event was sent once, otherwise a count that
        // makes the failure message clear. The ordered JSON type keeps the keys as written, so
        // comparing text also checks their order.
        const auto sent = Sent(name);
        return sent.size() == 1 ? sent[0].dump() : "sent " + std::to_string(sent.size()) + " times";
    };
    EXPECT_EQ(only("show_interstitial_ads"), R"({"has_ads":"True","placement":"level_end"})");
    EXPECT_EQ(only("show_rewarded_ads_success"), R"({"placement":"reward_boost_speed"})");
    EXPECT_EQ(only("click_aoa_ads"), R"({"placement":"first_open"})");
    EXPECT_EQ(
        only("ad_impression"),
        R"({"ad_platform":"ad_mediation","ad_source":"TestNet","ad_unit_name":"aoa-unit","currency":"USD",)"
        R"("value":0.25,"placement":"first_open","country_code":"US","ad_format":"APPOPEN"})");
    EXPECT_EQ(Sent("impdau_inter_passed").size(), 1u);
    EXPECT_EQ(Sent("impdau_reward_passed").size(), 1u);
}

}  // namespace
}  // namespace Publisher
