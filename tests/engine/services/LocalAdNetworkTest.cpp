/*
 * Runs a simulated ad network through loading, showing, clicking and closing, and compares the
 * reported events with an expected trace. Network adds an initialised service to the engine, a
 * Recorder turns the events of one format into text lines, and StepSeconds moves time past the
 * load and show durations. Calls on the service change its state, but their events arrive on a
 * later frame, so the tests look at the trace both before and after stepping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/services/LocalAdNetwork.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

constexpr double LoadSeconds = 0.5;
constexpr double ShowSeconds = 2;

// A fill rate of 1 makes loads succeed and 0 makes them fail, which keeps the outcomes
// predictable. Each format gets the same latency and a revenue of 0.25, the figure seen in the
// revenue lines.
ServiceSettings::Ads Settings(double fillRate) {
    ServiceSettings::Ads ads;
    ads.initSeconds = 0;
    ads.showSeconds = ShowSeconds;
    ads.networkName = "TestNet";
    for (auto& format : ads.formats)
        format = {fillRate, LoadSeconds, 0.25};
    return ads;
}

// Writes every event of one format as a line: "displayed place", "loadFailed NoFill", ...
class Recorder {
public:
    // The handlers capture this, so a recorder must stay at its address for as long as events can
    // fire. Subscribe before the calls under test, or their events are missing from the trace.
    Recorder(AdService& ads, AdFormat format) {
        AdFormatEvents& e = ads.Events(format);
        e.loaded.Subscribe([this](const AdInfo&) { trace.push_back("loaded"); });
        e.loadFailed.Subscribe([this](const std::string&, const AdError& error) {
            Add("loadFailed", AdErrorCodeName(error.code));
        });
        e.displayed.Subscribe([this](const AdInfo& info) { Add("displayed", info.placement); });
        e.displayFailed.Subscribe([this](const AdInfo&, const AdError& error) {
            Add("displayFailed", AdErrorCodeName(error.code));
        });
        e.clicked.Subscribe([this](const AdInfo& info) { Add("clicked", info.placement); });
        e.hidden.Subscribe([this](const AdInfo& info) { Add("hidden", info.placement); });
        e.rewardReceived.Subscribe([this](const AdInfo&, const AdReward&) { trace.push_back("reward"); });
        // Builds lines such as "revenue 0.25 TestNet unit INTER".
        e.revenuePaid.Subscribe([this](const AdInfo& info) {
            Add("revenue", Format("{0} {1} {2} {3}", info.revenue, info.networkName, info.adUnitId,
                                  AdFormatName(info.format)));
        });
    }
    // The separating space is added even when the detail is empty, so an event without a placement
    // ends in a space, as in "clicked ".
    void Add(const std::string& what, const std::string& detail) { trace.push_back(what + " " + detail); }
    std::vector<std::string> trace;
};

class LocalAdNetworkTest : public testing::EngineFixture {
protected:
    LocalAdNetwork& Network(double fillRate, DisplayMode mode = DisplayMode::Headless) {
        auto& ads = engine.AddSystem<LocalAdNetwork>(engine, Settings(fillRate), mode);
        ads.Initialize({"key", true}, [this] { initialized = true; });
        // Initialisation completes on a later frame even with zero init time; after this step the
        // service accepts loads.
        Step();
        return ads;
    }
    // Converts to frames at 60 per second. Adding 0.5 rounds to the nearest frame, so 0.4 s is 24
    // frames even if the product falls slightly below 24.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    bool initialized = false;
};

TEST_F(LocalAdNetworkTest, InitialisesOnALaterFrameAndRefusesLoadsBefore) {
    // Added directly instead of through Network, which would already have initialised it.
    auto& ads = engine.AddSystem<LocalAdNetwork>(engine, Settings(1), DisplayMode::Headless);
    Recorder recorder(ads, AdFormat::Interstitial);
    // Refused because nothing has been initialised yet, but the failure is held back until the
    // next step, as the empty trace below shows.
    ads.Load(AdFormat::Interstitial, "inter");
    ads.Initialize({}, [this] { initialized = true; });
    EXPECT_FALSE(initialized);
    EXPECT_TRUE(recorder.trace.empty());
    Step();
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(recorder.trace, (std::vector<std::string>{"loadFailed NotInitialized"}));
}

// One row per format and outcome; trace is the complete list of lines expected from load to close.
struct SequenceCase {
    const char* name;
    AdFormat format;
    double fillRate;
    std::vector<std::string> trace;
};

// Joins the fixture's helpers with googletest's parameter interface, since the fixture itself is
// not parameterised.
class AdSequenceTest : public LocalAdNetworkTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(AdSequenceTest, LoadThenShowReportsInOrder) {
    const SequenceCase& c = GetParam();
    LocalAdNetwork& ads = Network(c.fillRate);
    Recorder recorder(ads, c.format);
    ads.Load(c.format, "unit");
    StepSeconds(LoadSeconds - 0.1);
    EXPECT_TRUE(recorder.trace.empty()) << "the load takes its latency";
    // Together with the 0.4 s before, this makes 0.6 s, just past the 0.5 s latency.
    StepSeconds(0.2);
    EXPECT_EQ(ads.IsReady(c.format, "unit"), c.fillRate > 0);
    size_t beforeShow = recorder.trace.size();
    // Called even when the load failed, which is how the rows without fill get their displayFailed
    // line.
    ads.Show(c.format, "unit", "place");
    EXPECT_EQ(recorder.trace.size(), beforeShow) << "nothing is reported inside the call";
    // Headless, the ad closes by itself after the 2 s show time; the extra half second leaves room
    // for the closing events.
    StepSeconds(ShowSeconds + 0.5);
    EXPECT_EQ(recorder.trace, c.trace);
    EXPECT_EQ(ads.ShowingAd(), nullptr);
    EXPECT_FALSE(ads.IsReady(c.format, "unit")) << "a shown ad is used up";
}

const std::vector<std::string> NoFill{"loadFailed NoFill", "displayFailed AdNotReady"};

// The filled rows differ in the format name, and the rewarded one also reports its reward before
// it is hidden.
INSTANTIATE_TEST_SUITE_P(
    Formats, AdSequenceTest,
    ::testing::Values(
        SequenceCase{"InterstitialFill",
                     AdFormat::Interstitial,
                     1,
                     {"loaded", "displayed place", "revenue 0.25 TestNet unit INTER", "hidden place"}},
        SequenceCase{
            "RewardedFill",
            AdFormat::Rewarded,
            1,
            {"loaded", "displayed place", "revenue 0.25 TestNet unit REWARDED", "reward", "hidden place"}},
        SequenceCase{"AppOpenFill",
                     AdFormat::AppOpen,
                     1,
                     {"loaded", "displayed place", "revenue 0.25 TestNet unit APPOPEN", "hidden place"}},
        SequenceCase{"InterstitialNoFill", AdFormat::Interstitial, 0, NoFill},
        SequenceCase{"RewardedNoFill", AdFormat::Rewarded, 0, NoFill},
        SequenceCase{"AppOpenNoFill", AdFormat::AppOpen, 0, NoFill}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalAdNetworkTest, ABannerShowsAsAStripUntilHidden) {
    LocalAdNetwork& ads = Network(1);
    Recorder recorder(ads, AdFormat::Banner);
    // Creating the banner also starts its load; no Load call is made here.
    ads.CreateBanner("banner", BannerPosition::BottomCenter, Color::Black());
    ads.Show(AdFormat::Banner, "banner", "");  // asked before it loaded: shown once it has
    EXPECT_FALSE(ads.ShownBanner());
    StepSeconds(LoadSeconds + 0.1);
    ASSERT_TRUE(ads.ShownBanner());
    EXPECT_EQ(ads.ShownBanner()->position, BannerPosition::BottomCenter);
    ads.ClickBanner();
    Step();
    // Takes effect inside the call, unlike the events, which need a step.
    ads.HideBanner("banner");
    EXPECT_FALSE(ads.ShownBanner());
    // A banner reports neither displayed nor hidden, and the empty placement given to Show leaves
    // the space after "clicked".
    EXPECT_EQ(recorder.trace,
              (std::vector<std::string>{"loaded", "revenue 0.25 TestNet banner BANNER", "clicked "}));
}

TEST_F(LocalAdNetworkTest, ABannerWithoutFillReportsTheFailure) {
    LocalAdNetwork& ads = Network(0);
    Recorder recorder(ads, AdFormat::Banner);
    ads.CreateBanner("banner", BannerPosition::TopCenter, Color::Clear());
    ads.Show(AdFormat::Banner, "banner", "");
    StepSeconds(LoadSeconds + 0.1);
    EXPECT_FALSE(ads.ShownBanner());
    // The earlier Show adds no displayFailed line, unlike a full-screen ad that was not ready.
    EXPECT_EQ(recorder.trace, (std::vector<std::string>{"loadFailed NoFill"}));
}

TEST_F(LocalAdNetworkTest, InTheWindowAnAdStaysUntilItsCloseButton) {
    LocalAdNetwork& ads = Network(1, DisplayMode::Window);
    Recorder recorder(ads, AdFormat::Rewarded);
    ads.Load(AdFormat::Rewarded, "video");
    StepSeconds(LoadSeconds + 0.1);
    ads.Show(AdFormat::Rewarded, "video", "reward_coins");
    // Ten seconds, five times the show time, after which a headless ad would have closed by
    // itself.
    StepSeconds(ShowSeconds * 5);
    ASSERT_NE(ads.ShowingAd(), nullptr);
    EXPECT_EQ(ads.ShowingAd()->placement, "reward_coins");
    ads.ClickShowingAd();
    ads.CloseShowingAd();
    // The ad is gone as soon as it is closed, though its click, reward and hidden events are still
    // waiting for the next frame.
    EXPECT_EQ(ads.ShowingAd(), nullptr);
    EXPECT_EQ(recorder.trace.back(), "revenue 0.25 TestNet video REWARDED")
        << "close reports on a later frame";
    Step();
    EXPECT_EQ(recorder.trace, (std::vector<std::string>{
                                  "loaded", "displayed reward_coins", "revenue 0.25 TestNet video REWARDED",
                                  "clicked reward_coins", "reward", "hidden reward_coins"}));
}

TEST_F(LocalAdNetworkTest, OnlyOneFullScreenAdShowsAtATime) {
    LocalAdNetwork& ads = Network(1);
    Recorder inter(ads, AdFormat::Interstitial);
    Recorder appOpen(ads, AdFormat::AppOpen);
    ads.Load(AdFormat::Interstitial, "inter");
    ads.Load(AdFormat::AppOpen, "aoa");
    StepSeconds(LoadSeconds + 0.1);
    ads.Show(AdFormat::Interstitial, "inter", "level_end");
    // Both ads are loaded, so this one is refused purely because the first is already showing.
    ads.Show(AdFormat::AppOpen, "aoa", "app_unpause");
    Step();
    EXPECT_EQ(appOpen.trace, (std::vector<std::string>{"loaded", "displayFailed AlreadyShowing"}));
    EXPECT_TRUE(ads.IsReady(AdFormat::AppOpen, "aoa")) << "the refused ad stays loaded";
    EXPECT_EQ(ads.ShowingAd()->adUnitId, "inter");
}

}  // namespace
}  // namespace engine
