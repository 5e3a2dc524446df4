/*
 * Drives the loading screen frame by frame and records when it closes and how full its bar is.
 * Closing waits for the first-open ad step, optionally for the remote values, and for a condition
 * given by the caller; without an ad, or without remote values that are waited for, the screen
 * gives up at 11 s. A parameterised test covers these combinations on a screen built in code.
 * Another test opens the bundled screen through the GUI controller, which needs the content path
 * and the registered types first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/GUI/LoadingGUI.h"
#include "modules/publisher/PublisherTypes.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"
#include "modules/zem/GUI/GUIController.h"
#include "tests/modules/publisher/PublisherFixture.h"

namespace Publisher {
namespace {

// One row of the timing table, with times in real seconds from the start of the test. For example,
// an ad that loads at 1.5 s and shows for 3 s is gone at 4.5 s, and the screen is expected to
// close at 5.5 s.
struct LoadingCase {
    const char* name;
    double appOpenFill;  // the first-open ad loads at 1.5 s and closes 3 s later when filled
    bool waitFirebase;
    bool remoteAvailable;
    bool paused;
    double worldReadyAt;  // real seconds; 0: no wait set
    double closesAt;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class LoadingGUITest : public testing::PublisherFixture, public ::testing::WithParamInterface<LoadingCase> {};

TEST_P(LoadingGUITest, ClosesOnceAfterTheAppOpenStepTheRemoteValuesAndTheCallersCondition) {
    const LoadingCase& c = GetParam();
    settings.ads.showSeconds = 3;
    settings.ads.formats[static_cast<int>(engine::AdFormat::AppOpen)].fillRate = c.appOpenFill;
    settings.remoteConfig.dependenciesAvailable = c.remoteAvailable;
    settings.remoteConfig.fetchSeconds = 0.5;
    AddServices();
    Create<RemoteConfigManager>();
    AdManager& manager = Create<AdManager>([](AdManager& m) {
        m.AndroidConfigs.Applovin.AppOpenAdsID = "aoa-unit";
        m.AndroidConfigs.Applovin.BannerID = "banner-unit";
    });
    auto& screen = Create<LoadingGUI>([&](LoadingGUI& gui) {
        gui.waitFirebase = c.waitFirebase;
        gui.loadImage = &gui.gameObject().AddComponent<engine::Image>();
    });
    // A time scale of 0 stops game time, so the paused row closes at 11 s only if the screen
    // counts real time.
    if (c.paused) engine::Time::SetTimeScale(0);

    screen.Open();
    if (c.worldReadyAt > 0) screen.SetWait([this, &c] { return Now() >= c.worldReadyAt; });
    std::vector<double> closes;
    screen.CloseCallback = [&] { closes.push_back(Now()); };
    // Stays at -1 unless the ad step ends, so a run in which it does not end cannot match the
    // expected fill by accident.
    float fillWhenAdClosed = -1;
    // Runs on past the latest expected close, at 11 s, so that a second call of CloseCallback
    // would be recorded too.
    while (Now() < 16) {
        const bool wasShowed = manager.IsAOAShowed();
        Step();
        // The fill is sampled on the very step in which the flag changes, before the bar can move
        // on to its quicker finish.
        if (!wasShowed && manager.IsAOAShowed()) fillWhenAdClosed = screen.loadImage->FillAmount();
    }

    ASSERT_EQ(closes.size(), 1u);
    EXPECT_NEAR(closes[0], c.closesAt, 0.15);
    EXPECT_FLOAT_EQ(screen.loadImage->FillAmount(), 1);
    EXPECT_FALSE(screen.gameObject().ActiveSelf());
    EXPECT_TRUE(ads->ShownBanner()) << "the banner is asked for as the screen closes";
    if (c.appOpenFill > 0 && !c.waitFirebase) {
        EXPECT_NEAR(fillWhenAdClosed, 4.5 / 11, 0.02) << "the long fill runs until the ad closes";
    }
}

// The last function turns the row's name into the test name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Publisher, LoadingGUITest,
    ::testing::Values(LoadingCase{"app_open_ad_closes_at_4_5", 1, false, true, false, 0, 5.5},
                      LoadingCase{"world_ready_later", 1, false, true, false, 8, 8},
                      LoadingCase{"no_app_open_ad", 0, false, true, false, 0, 11},
                      LoadingCase{"no_app_open_ad_while_paused", 0, false, true, true, 0, 11},
                      LoadingCase{"remote_values_never_come", 1, true, false, false, 0, 11},
                      LoadingCase{"remote_values_come_first", 1, true, true, false, 0, 5.5}),
    [](const auto& info) { return std::string(info.param.name); });

class LoadingTemplateTest : public testing::PublisherFixture {
protected:
    // Four levels up from this file's folder is the root that holds content, so the test depends
    // on where the source file lies.
    LoadingTemplateTest() {
        engine::Application::SetContentPath(std::filesystem::path(__FILE__).parent_path() /
                                            "../../../../content");
        engine::RegisterUiTypes();
        RegisterPublisherTypes();
    }
    // Loaded resources and the content path are process-wide, so both are reset here for the tests
    // that follow.
    ~LoadingTemplateTest() override {
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
    }
};

TEST_F(LoadingTemplateTest, TheBundledScreenOpensWithItsBarAndCloses) {
    settings.ads.formats[static_cast<int>(engine::AdFormat::AppOpen)].fillRate = 0;
    AddServices();
    Create<AdManager>();
    LoadingGUI* screen = ZemExtension::GUIController::Ins()->Open<LoadingGUI>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->loadImage);
    EXPECT_EQ(screen->loadImage->gameObject().Name(), "LoadBar");
    // 11.2 s is 672 steps, just past the 11 s at which a screen without an ad closes.
    StepSeconds(11.2);
    EXPECT_FLOAT_EQ(screen->loadImage->FillAmount(), 1);
    EXPECT_FALSE(screen->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace Publisher
