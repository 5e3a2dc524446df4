/*
 * Runs the attribution logger against the local services and reads back the JSON lines it leaves
 * in the data folder. Ad start-up drives the flow: once the ads are ready a start line is written,
 * and a paid ad then adds a revenue line. The two tests cover both orders, with the logger created
 * before the ads are ready and after, since it must start in either case and only once.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/Attribution/AdjustLogger.h"
#include "tests/modules/publisher/PublisherFixture.h"

namespace Publisher {
namespace {

constexpr const char* Token = "app-token-from-settings";

class AdjustLoggerTest : public testing::PublisherFixture {
protected:
    AdManager& CreateAds() {
        AddServices();
        return Create<AdManager>([](AdManager& m) {
            m.AndroidConfigs.Applovin.SdkKey = "sdk-key-from-settings";
            m.AndroidConfigs.Applovin.AppOpenAdsID = "aoa-unit";
        });
    }
    std::vector<nlohmann::ordered_json> Lines() const {
        return ReadJsonLines(engine::LocalAttribution::FileName);
    }
};

TEST_F(AdjustLoggerTest, StartsInProductionOnceAdsAreReadyAndReportsEveryPaidAd) {
    // Capturing begins before the managers exist, so the search for the token and the SDK key also
    // covers what they log while being set up.
    engine::LogCapture log;
    CreateAds();
    Create<AdjustLogger>([](AdjustLogger& a) { a.AdjustAppToken = Token; });
    StepSeconds(3);  // initialised at 0.5 s, the first-open ad loaded at 1.5 s and paid

    const auto lines = Lines();
    // The count is asserted first because indexing past the end of the vector would be undefined.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["start"]["environment"], "production");
    const nlohmann::ordered_json& report = lines[1]["adRevenue"];
    EXPECT_EQ(report["source"], AdjustLogger::MediationSource);
    EXPECT_DOUBLE_EQ(report["revenue"].get<double>(), 0.25);
    EXPECT_EQ(report["currency"], "USD");
    EXPECT_EQ(report["network"], "TestNet");
    EXPECT_EQ(report["adUnit"], "aoa-unit");
    EXPECT_EQ(report["placement"], "first_open");
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.text.find(Token), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("sdk-key-from-settings"), std::string::npos) << entry.text;
    }
}

TEST_F(AdjustLoggerTest, StartsWhenTheAdsWereInitialisedBeforeIt) {
    AdManager& ads = CreateAds();
    // The fixture's ads take 0.5 s to initialise, so after 1 s the ready event has already passed
    // and the logger has to find the state by itself.
    StepSeconds(1);
    ASSERT_TRUE(ads.IsAdsInited());
    Create<AdjustLogger>([](AdjustLogger& a) { a.AdjustAppToken = Token; });
    StepSeconds(3);
    AdManager::OnInitilized().Raise();  // a second report starts nothing more
    const auto lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines[0].contains("start"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.contains("start"); }),
              1);
}

}  // namespace
}  // namespace Publisher
