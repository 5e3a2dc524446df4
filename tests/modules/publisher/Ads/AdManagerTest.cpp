/*
 * Runs AdManager against a simulated ad network on stepped time and checks when ads show, when
 * callers are answered, how failed loads are retried and how saved or remote rules take effect. A
 * test that changes the network's settings does so before CreateAds, which adds the services and
 * then builds the manager. From there time moves only through the step calls, and the tests watch
 * the network's events, the manager's static events, the saved preferences and the log. The two
 * parameterised suites cover the start of the banner and of the first app-open ad.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"
#include "modules/zem/Prefs/PlayerPrefsExtension.h"
#include "tests/modules/publisher/PublisherFixture.h"

namespace Publisher {
namespace {

using engine::AdFormat;

// Returns a reference, so a test can change one field or assign the whole entry. In a braced list
// the fill rate comes first and the load seconds second: {0, 0.5, 0} fails each load after half a
// second.
engine::AdFormatSettings& Format(engine::ServiceSettings& settings, AdFormat format) {
    return settings.ads.formats[static_cast<int>(format)];
}

class AdManagerTest : public testing::PublisherFixture {
protected:
    // The services are added before the manager is created. configure runs last inside the set-up
    // callback, so it can override the unit ids, and an empty one is skipped.
    AdManager& CreateAds(const std::function<void(AdManager&)>& configure = {}) {
        AddServices();
        return Create<AdManager>([&](AdManager& m) {
            ApplovinConfigs& units = m.AndroidConfigs.Applovin;
            units.SdkKey = "sdk-key-from-settings";
            units.AppOpenAdsID = "aoa-unit";
            units.InterID = "inter-unit";
            units.BannerID = "banner-unit";
            units.RewardedID = "reward-unit";
            if (configure) configure(m);
        });
    }
    // No app-open ad, so the full-screen formats have the screen to themselves.
    void WithoutAppOpen() { Format(settings, AdFormat::AppOpen).fillRate = 0; }
};

TEST_F(AdManagerTest, InterstitialsAreSpacedAndFinishOneFrameAfterTheOutcome) {
    WithoutAppOpen();
    AdManager& manager = CreateAds();
    // Stays at -1 until the ad closes, which lets the assertion below tell "never closed" from a
    // real frame number.
    int hiddenFrame = -1;
    ads->Events(AdFormat::Interstitial).hidden.Subscribe([&](const engine::AdInfo&) {
        hiddenFrame = engine.TimeData().frameCount;
    });
    std::vector<std::string> calls;
    AdManager::OnCallShowAds().Subscribe(manager,
                                         [&](const std::string& type, const std::string& place, bool has) {
                                             calls.push_back(type + " " + place + " " + engine::ToText(has));
                                         });
    StepSeconds(21);  // past the spacing counted from initialisation
    ASSERT_TRUE(manager.IsInterReady());
    EXPECT_TRUE(manager.CanShowFull());

    int finishedFrame = -1;
    manager.ShowFull("level_end", [&] { finishedFrame = engine.TimeData().frameCount; });
    ASSERT_NE(ads->ShowingAd(), nullptr);
    EXPECT_EQ(ads->ShowingAd()->placement, "level_end");
    // The ad closes by itself after showSeconds; the extra half second leaves room for the close
    // and the frame after it.
    StepSeconds(settings.ads.showSeconds + 0.5);
    ASSERT_GT(hiddenFrame, 0);
    // The caller is answered on the frame after the close, so its code does not run inside the
    // network's report.
    EXPECT_EQ(finishedFrame, hiddenFrame + 1);

    StepSeconds(1.5);  // the next one has loaded
    ASSERT_TRUE(manager.IsInterReady());
    engine::LogCapture log;
    bool secondFinished = false;
    // About two seconds have passed since the first ad closed, so an ad is loaded but the spacing
    // rule still refuses it. The caller is answered all the same, one frame later, and can go on
    // without an ad.
    manager.ShowFull("level_end", [&] { secondFinished = true; });
    EXPECT_FALSE(secondFinished) << "never inside the request";
    EXPECT_TRUE(log.Contains("Show full available in "));
    Step();
    EXPECT_TRUE(secondFinished);
    EXPECT_EQ(ads->ShowingAd(), nullptr);
    // The refused request is reported as well, and with True: the flag says that an ad was loaded,
    // not that it was shown.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"interstitial level_end True", "interstitial level_end True"}));
}

TEST_F(AdManagerTest, InterstitialFailuresAreRetriedWithDoublingGameTimeDelays) {
    WithoutAppOpen();
    // With no fill and no load time, each load fails almost at once, so the gaps between failures
    // are the retry delays themselves.
    Format(settings, AdFormat::Interstitial) = {0, 0, 0};
    CreateAds();
    std::vector<double> failures;
    ads->Events(AdFormat::Interstitial).loadFailed.Subscribe([&](const std::string&, const engine::AdError&) {
        failures.push_back(engine.TimeData().time);
    });
    const double dt = 0.05;
    // Counted from the first failure, the next ones fall at about 2, 6 and 14 s, and the one after
    // at about 30 s. These 20 seconds therefore end in the middle of the 16 s delay.
    Step(static_cast<int>(20 / dt), dt);
    const size_t beforePause = failures.size();
    engine::Time::SetTimeScale(0);
    // The pending retry would fall well within these 100 seconds if it ran on real time. With the
    // time scale at 0 it must not move.
    Step(static_cast<int>(100 / dt), dt);
    EXPECT_EQ(failures.size(), beforePause) << "the retry waits game time";
    engine::Time::SetTimeScale(1);
    Step(static_cast<int>(200 / dt), dt);

    // The delay doubles up to 64 s and then stays there. The seven gaps add up to 190 s, which
    // fits into the 220 s of game time stepped. The tolerance of two frames, 0.1 s, absorbs the
    // rounding of delays to whole frames.
    const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64};
    ASSERT_GE(failures.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(failures[i + 1] - failures[i], expected[i], 2 * dt) << "after failure " << i + 1;
}

TEST_F(AdManagerTest, InterstitialsStayOffWhenTheSavedRulesAllowNoClicks) {
    WithoutAppOpen();
    AdsRemoteSetting rules;
    rules.MaxClickFull = 0;
    // Without spacing, a refusal cannot be put down to the time since the last ad, which leaves
    // the click rule as the cause.
    rules.TimeBetweenShowFull = 0;
    // Saved before CreateAds, because the manager takes its rules from the preferences when it
    // starts.
    ZemExtension::PlayerPrefsExtension::SetValue(AdPlayerPrefsKeys::Settings, rules);
    AdManager& manager = CreateAds();
    StepSeconds(5);
    EXPECT_FALSE(manager.IsInterReady());
    bool finished = false;
    manager.ShowFull("level_end", [&] { finished = true; });
    Step();
    EXPECT_TRUE(finished);
    EXPECT_EQ(ads->ShowingAd(), nullptr);
}

TEST_F(AdManagerTest, BeforeTheNetworkIsReadyRequestsEndWithoutAnAd) {
    // Far longer than the test runs, so the network is still starting during each request.
    settings.ads.initSeconds = 100;
    AdManager& manager = CreateAds();
    int calls = 0;
    AdManager::OnCallShowAds().Subscribe(manager,
                                         [&](const std::string&, const std::string&, bool) { ++calls; });
    bool finished = false;
    manager.ShowFull("level_end", [&] { finished = true; });
    std::vector<bool> answers;
    // The two kinds of request answer differently: the rewarded one says false within the call,
    // while the full-screen one waits for the next frame. That is why answers is checked before
    // the Step and finished on both sides of it.
    manager.ShowRewardedVideo("shop", [&](bool ok) { answers.push_back(ok); });
    manager.HideBanner();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(calls, 1) << "only the rewarded request is reported";
    EXPECT_TRUE(manager.IsHideBanner);
    EXPECT_FALSE(finished);
    Step();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(manager.IsAdsInited());
}

TEST_F(AdManagerTest, RewardedOutcomeIsAnsweredOnceWhateverTheOrderOfTheReports) {
    // One row of the table: reports are raised in the order listed, and "frame" steps one frame
    // between two of them.
    struct Case {
        const char* name;
        std::vector<std::string> reports;  // "reward", "hidden", "displayFailed", "frame"
        bool rewarded;
    };
    const Case cases[] = {
        {"reward, then close", {"reward", "hidden"}, true},
        {"close, then reward a frame later", {"hidden", "frame", "reward"}, true},
        {"close without reward", {"hidden"}, false},
        {"display failure", {"displayFailed"}, false},
    };
    WithoutAppOpen();
    settings.ads.showSeconds = 1000;  // the cases report the outcome themselves
    AdManager& manager = CreateAds();
    engine::AdFormatEvents& events = ads->Events(AdFormat::Rewarded);
    // One manager serves the cases in turn, so each must end with the screen free and each starts
    // by giving the next ad time to load.
    for (const Case& c : cases) {
        StepSeconds(2);
        ASSERT_TRUE(manager.IsRewardedReady()) << c.name;
        std::vector<bool> answers;
        manager.ShowRewardedVideo("reward_boost", [&](bool ok) { answers.push_back(ok); });
        ASSERT_NE(ads->ShowingAd(), nullptr) << c.name;
        // Copied by value, so that each report of a case carries the same ad data whatever happens
        // to the showing ad meanwhile.
        const engine::AdInfo info = *ads->ShowingAd();
        for (const std::string& report : c.reports) {
            if (report == "reward")
                events.rewardReceived.Raise(info, engine::AdReward{"coin", 1});
            else if (report == "hidden")
                events.hidden.Raise(info);
            else if (report == "displayFailed")
                events.displayFailed.Raise(info,
                                           engine::AdError{engine::AdErrorCode::AdNotReady, "gone", ""});
            else
                Step();
        }
        EXPECT_TRUE(answers.empty()) << c.name << ": never inside the network's report";
        // A close without a reward is not final until the grace time is over. In the second case
        // the reward comes one frame after the close, inside that time, and still counts.
        // Comparing with a one-element list also proves that there was no second answer.
        StepSeconds(AdManager::RewardGraceSeconds + 0.5);
        EXPECT_EQ(answers, std::vector<bool>{c.rewarded}) << c.name;
        ads->CloseShowingAd();  // frees the network's screen for the next case
    }
}

TEST_F(AdManagerTest, RewardedRequestsWithoutAnAdAnswerAtOnceAndANewerOneReplacesThePending) {
    WithoutAppOpen();
    // Makes the request right after creation come too early, while the six seconds stepped later
    // are enough for the load.
    Format(settings, AdFormat::Rewarded).loadSeconds = 5;
    AdManager& manager = CreateAds();
    std::vector<std::string> answers;
    auto answer = [&](const char* who) {
        // who is captured by value because it is a parameter of the outer lambda and is gone when
        // the returned callback runs.
        return [&, who](bool ok) { answers.push_back(who + engine::ToText(ok)); };
    };

    manager.ShowRewardedVideo("early", answer("early "));
    EXPECT_EQ(answers, std::vector<std::string>{"early False"}) << "not loaded yet";
    StepSeconds(6);
    manager.ShowRewardedVideo("first", answer("first "));
    manager.ShowRewardedVideo("second", answer("second "));  // the first is on screen
    StepSeconds(settings.ads.showSeconds + 2);
    // No "first" entry appears: the replaced request is dropped without an answer, and the newer
    // one is told False.
    EXPECT_EQ(answers, (std::vector<std::string>{"early False", "second False"}));

    manager.IsCheating = true;
    // While IsCheating is set the answer is True within the call, so no step is needed before
    // checking it.
    manager.ShowRewardedVideo("cheat", answer("cheat "));
    EXPECT_EQ(answers.back(), "cheat True");
}

// Asks for a rewarded video from its frame update as soon as one is loaded.
class EagerRequester : public engine::Behaviour {
public:
    // Makes one request per arming. armed is cleared before the call, so even an answer given
    // inside it could not lead to a second request.
    void Update() override {
        AdManager* ads = AdManager::Ins();
        if (armed && ads->IsRewardedReady()) {
            armed = false;
            ads->ShowRewardedVideo("second",
                                   [this](bool ok) { answers.push_back("second " + engine::ToText(ok)); });
        }
    }
    bool armed = false;
    std::vector<std::string> answers;
};

TEST_F(AdManagerTest, ARewardOnItsWayIsNotHandedToANewerRequest) {
    WithoutAppOpen();
    Format(settings, AdFormat::Rewarded).loadSeconds = 0;  // reloaded before the answer is due
    settings.ads.showSeconds = 1000;
    AdManager& manager = CreateAds();
    auto& requester = Create<EagerRequester>();
    StepSeconds(1);
    manager.ShowRewardedVideo("first",
                              [&](bool ok) { requester.answers.push_back("first " + engine::ToText(ok)); });
    // Leaves the first request waiting for its answer: the ad is closed, but no time has been
    // stepped since.
    ads->CloseShowingAd();
    // Armed right after the close, so the second request falls between the first ad's close and
    // its answer. This is the moment when the first reward could wrongly go to the newer callback.
    requester.armed = true;
    StepSeconds(1);
    ASSERT_FALSE(requester.armed) << "the second request was made";
    EXPECT_EQ(requester.answers, std::vector<std::string>{}) << "the second ad is still on screen";
    ads->CloseShowingAd();
    // The second ad was closed just before, so after the grace time its own reward arrives. The
    // single entry shows that the first reward was given to neither callback.
    StepSeconds(AdManager::RewardGraceSeconds + 0.5);
    EXPECT_EQ(requester.answers, std::vector<std::string>{"second True"}) << "the first is never answered";
}

TEST_F(AdManagerTest, AppOpenLoadFailuresAreRetriedAtOnceWithoutLimit) {
    Format(settings, AdFormat::AppOpen) = {0, 0.5, 0};
    CreateAds();
    int failures = 0;
    ads->Events(AdFormat::AppOpen).loadFailed.Subscribe([&](const std::string&, const engine::AdError&) {
        ++failures;
    });
    // The 29.75 s after initialisation would hold 59 failures at exactly 0.5 s each; asking for 50
    // leaves room for the extra frame per retry. A growing delay or a limit on retries would stay
    // far below that.
    StepSeconds(30.25);
    // From the initialisation at 0.5 s, a failed load every 0.5 s (and a frame).
    EXPECT_GE(failures, 50);
}

TEST_F(AdManagerTest, RewardedLoadFailuresAreRetriedThreeTimesUntilTheNextShow) {
    WithoutAppOpen();
    Format(settings, AdFormat::Rewarded) = {0, 0, 0};
    AdManager& manager = CreateAds();
    int failures = 0;
    ads->Events(AdFormat::Rewarded).loadFailed.Subscribe([&](const std::string&, const engine::AdError&) {
        ++failures;
    });
    StepSeconds(5);
    // The first load and its three retries make four failures, and then the manager stops asking.
    EXPECT_EQ(failures, 4);
    // No ad is ready, but the request starts one more load. Its failure is the fifth and is not
    // retried, because a show does not reset the retry count.
    manager.ShowRewardedVideo("shop", [](bool) {});
    StepSeconds(5);
    EXPECT_EQ(failures, 5) << "the show asks again; the count of retries is spent";
}

TEST_F(AdManagerTest, BannerHidesForTheRunAfterTheMaximumClicks) {
    WithoutAppOpen();
    AdManager& manager = CreateAds();
    StepSeconds(2);
    manager.ShowBanner();
    StepSeconds(2);
    for (int click = 0; click < 3; ++click) {
        // Checked before each click, so the banner must survive the first two and disappear only
        // after the third, the limit under the default rules.
        ASSERT_TRUE(ads->ShownBanner()) << "click " << click;
        ads->ClickBanner();
        // Gives the manager time to react to the click before the banner is looked at again.
        Step(2);
    }
    EXPECT_FALSE(ads->ShownBanner());
    EXPECT_TRUE(manager.IsAdsLeaveApp());
    engine::LogCapture log;
    // The limit holds for later requests too: this one is refused with a log line instead of
    // bringing the banner back.
    manager.ShowBanner();
    EXPECT_TRUE(log.Contains("Can't Request Banner"));
}

TEST_F(AdManagerTest, RulesFromTheRemoteValueAreAppliedAndSavedAndBadTextKeepsThem) {
    AdsRemoteSetting saved;
    saved.TimeBetweenShowFull = 33;
    ZemExtension::PlayerPrefsExtension::SetValue(AdPlayerPrefsKeys::Settings, saved);
    AdManager& manager = CreateAds();
    EXPECT_EQ(manager.RemoteSettings.TimeBetweenShowFull, 33) << "the saved rules hold from the start";
    // With autoInit off, no fetch starts before a case has set its server value; each case then
    // calls Init itself.
    auto& remote = Create<RemoteConfigManager>([](RemoteConfigManager& m) { m.autoInit = false; });

    struct Case {
        const char* text;
        int spacing;  // TimeBetweenShowFull afterwards
        int errors;
        int warnings;
    };
    // The cases run in order on one manager, so the 7 from the first must survive all the others.
    // Line breaks and unknown keys are accepted. The next three texts are rejected whole, so their
    // 8 is not applied: one is cut short, 1e400 overflows a double, and 1e39 fits a double but not
    // a float, whose maximum is about 3.4e38. Values that are readable but out of range are
    // refused one by one.
    const Case cases[] = {
        {"{\r\n\"TimeBetweenShowFull\":7,\r\n\"Unknown\":1}", 7, 0, 0},
        {"{\"TimeBetweenShowFull\":", 7, 1, 0},
        {"{\"TimeBetweenShowFull\":8,\"MaxClickFull\":1e400}", 7, 1, 0},
        {"{\"TimeBetweenShowFull\":8,\"MaxTimeLoadAOAInStart\":1e39}", 7, 1, 0},
        // Out of range: each such rule keeps the value in force, one warning each.
        {"{\"TimeBetweenShowFull\":-5,\"MaxClickFull\":99999,\"MaxTimeLoadAOAInStart\":1e6,"
         "\"MaxClickVideo\":9}",
         7, 0, 3},
        {"", 7, 0, 0},  // nothing remote: the saved rules, now the fetched ones
    };
    for (const Case& c : cases) {
        SetServerValues({{"test_android", c.text}});
        // Made anew for each case, so the counts of errors and warnings below belong to that case
        // alone.
        engine::LogCapture log;
        remote.Init();
        StepSeconds(settings.remoteConfig.fetchSeconds + 0.5);
        EXPECT_TRUE(manager.SettingComplete());
        EXPECT_EQ(manager.RemoteSettings.TimeBetweenShowFull, c.spacing) << c.text;
        // Reads the preferences as well as the manager, since a bad text must not replace the
        // saved rules either.
        EXPECT_EQ(
            ZemExtension::PlayerPrefsExtension::GetValue(AdPlayerPrefsKeys::Settings, AdsRemoteSetting{})
                .TimeBetweenShowFull,
            7)
            << c.text;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors) << c.text;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings) << c.text;
    }
    // No accepted text changed these two, so they still hold the defaults: 99999 and 1e6 were
    // refused, while the 9 from the same text was taken.
    EXPECT_EQ(manager.RemoteSettings.MaxClickFull, 3);
    EXPECT_EQ(manager.RemoteSettings.MaxTimeLoadAOAInStart, 10);
    EXPECT_EQ(manager.RemoteSettings.MaxClickVideo, 9) << "the rules in range beside them apply";
}

// The two time gates come before the leave-app flag. A return stopped by a time gate leaves the
// flag set; one that passes both but finds it set only clears it, and the return after that shows
// an ad.
TEST_F(AdManagerTest, RegainedFocusShowsAnAppOpenAdOnlyThroughTheGates) {
    AdManager& manager = CreateAds();
    StepSeconds(4);  // the first-open ad has shown and closed
    ASSERT_TRUE(manager.IsAOAShowed());
    ASSERT_TRUE(manager.IsAdsLeaveApp());

    engine.SendApplicationFocus(true);
    EXPECT_EQ(ads->ShowingAd(), nullptr) << "within 15 s of the last close of a full ad or of the start";
    EXPECT_TRUE(manager.IsAdsLeaveApp()) << "the early gates leave it alone";

    StepSeconds(16);
    engine.SendApplicationFocus(true);
    EXPECT_EQ(ads->ShowingAd(), nullptr) << "this return came from the ad";
    EXPECT_FALSE(manager.IsAdsLeaveApp());

    engine.SendApplicationFocus(true);
    Step();
    ASSERT_NE(ads->ShowingAd(), nullptr);
    EXPECT_EQ(ads->ShowingAd()->placement, "app_unpause");
    // Taken while the ad is up, as the base for the dates set by hand below.
    const ZemExtension::DateTime shownAt = ZemExtension::DateTime::Now();
    StepSeconds(3);
    ads->CloseShowingAd();
    StepSeconds(16);  // past the 15 s after full ads; the gate between refocus ads counts the date
    // The 19 seconds just stepped would already satisfy the 5 s gate, so the date is moved back to
    // 4 s after the show. The other gate stays open, which isolates this one.
    engine.Manual()->SetDate(shownAt.AddSeconds(4));
    engine.SendApplicationFocus(true);
    EXPECT_EQ(ads->ShowingAd(), nullptr) << "less than 5 s of the date since the last one";
    EXPECT_TRUE(manager.IsAdsLeaveApp()) << "that gate leaves it alone";
    engine.Manual()->SetDate(shownAt.AddSeconds(6));
    engine.SendApplicationFocus(true);
    EXPECT_FALSE(manager.IsAdsLeaveApp()) << "this return came from the ad";
    engine.SendApplicationFocus(true);
    Step();
    EXPECT_NE(ads->ShowingAd(), nullptr);
}

// The start line is expected only when the rule is on and the banner was not hidden before
// initialisation, which holds for the first row alone.
struct BannerStartCase {
    const char* name;
    bool bannerInStart;
    bool hiddenBeforeInit;
    bool logged;  // "IsBannerInStart"
};

class BannerStartTest : public AdManagerTest, public ::testing::WithParamInterface<BannerStartCase> {};

TEST_P(BannerStartTest, TheStartRuleIsOnlyLoggedAndAFailedBannerLoadToo) {
    const BannerStartCase& c = GetParam();
    WithoutAppOpen();
    // Makes the banner load fail, so each row also sees the failure line in the log.
    Format(settings, AdFormat::Banner).fillRate = 0;
    engine::LogCapture log;
    AdManager& manager = CreateAds([&](AdManager& m) {
        m.showLog = true;
        m.RemoteSettings.IsBannerInStart = c.bannerInStart;
    });
    // CreateAds has returned but no time has been stepped, so the manager learns of the hiding
    // before the network is ready.
    if (c.hiddenBeforeInit) manager.HideBanner();
    StepSeconds(3);
    EXPECT_EQ(log.Contains("[Ad Manager] IsBannerInStart"), c.logged);
    EXPECT_TRUE(log.Contains("[Ad Manager] FailLoadBanner"));
    EXPECT_FALSE(ads->ShownBanner()) << "made at initialisation, never shown by it";
}

INSTANTIATE_TEST_SUITE_P(AdManager, BannerStartTest,
                         ::testing::Values(BannerStartCase{"in_start", true, false, true},
                                           BannerStartCase{"not_in_start", false, false, false},
                                           BannerStartCase{"hidden_before_init", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// One start of the game: how the app-open ad loads, what the skip rule and the saved skip flag
// say, and what must have happened by 9.9 s and by 12 s.
struct FirstOpenCase {
    const char* name;
    double appOpenLoadSeconds;
    double appOpenFill;
    bool skipOnFirstLogin;
    bool skippedBefore;
    const char* shownAt;  // placement of the ad shown, or empty
    bool showedAt12;      // IsAOAShowed after 12 s
};

class FirstOpenTest : public AdManagerTest, public ::testing::WithParamInterface<FirstOpenCase> {};

TEST_P(FirstOpenTest, FirstOpenAdWithinTheLimit) {
    const FirstOpenCase& c = GetParam();
    Format(settings, AdFormat::AppOpen) = {c.appOpenFill, c.appOpenLoadSeconds, 0};
    // Fixes the timeline: initialisation at 0.5 s and a load of 1 s put the ad up at 1.5 s, and
    // three seconds later it closes.
    settings.ads.showSeconds = 3;
    if (c.skippedBefore) ZemExtension::PlayerPrefsExtension::SetBool(AdPlayerPrefsKeys::IsSkippedAOA, true);
    AdManager& manager =
        CreateAds([&](AdManager& m) { m.RemoteSettings.SkipAOAInFirstTimeLogin = c.skipOnFirstLogin; });
    std::string shown;
    ads->Events(AdFormat::AppOpen).displayed.Subscribe([&](const engine::AdInfo& info) {
        shown = info.placement;
    });

    // Stops just short of the default 10 s limit for the first ad. Until then only an ad that was
    // really shown sets IsAOAShowed.
    StepSeconds(9.9);
    EXPECT_EQ(manager.IsAOAShowed(), std::string(c.shownAt) != "") << "an ad shown at 1.5 s closed at 4.5 s";
    // Passes the limit, after which the rows without an ad in time count as showed too. The 11 s
    // load ends at 11.5 s, before this check, so the late ad was available and still must not
    // appear. The skipped start stays false.
    StepSeconds(2.1);
    EXPECT_EQ(shown, c.shownAt);
    EXPECT_EQ(manager.IsAOAShowed(), c.showedAt12);
    // In these rows the flag ends up saved exactly when the skip rule is on, whether this start
    // set it or an earlier one did. It is what lets the second start show the ad.
    EXPECT_EQ(ZemExtension::PlayerPrefsExtension::GetBool(AdPlayerPrefsKeys::IsSkippedAOA, false),
              c.skipOnFirstLogin);
}

INSTANTIATE_TEST_SUITE_P(
    AdManager, FirstOpenTest,
    ::testing::Values(FirstOpenCase{"loaded in time", 1, 1, false, false, "first_open", true},
                      FirstOpenCase{"no fill", 1, 0, false, false, "", true},
                      FirstOpenCase{"loaded too late", 11, 1, false, false, "", true},
                      FirstOpenCase{"skipped on the first start", 1, 1, true, false, "", false},
                      FirstOpenCase{"shown from the second start", 1, 1, true, true, "first_open", true}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores, so the spaces are replaced.
        // The cast is needed because isalnum is undefined for negative char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
}  // namespace Publisher
