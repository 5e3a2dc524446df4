/*
 * Loads the managers and the settings asset from authored content instead of building them in
 * code, and checks that the authored values reach the running components. The path from content to
 * behaviour is to register the types, load the template, instantiate it and step until the ads and
 * attribution have done their work. This shows that the type registration covers the fields and
 * the references between components.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"
#include "modules/publisher/Attribution/AdjustLogger.h"
#include "modules/publisher/Attribution/MMPEditor.h"
#include "modules/publisher/PublisherTypes.h"
#include "modules/publisher/RemoteConfig/ApiRemoteData.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"
#include "modules/publisher/Settings/PublishConfiguration.h"
#include "modules/publisher/Settings/TavriPublisher.h"
#include "tests/modules/publisher/PublisherFixture.h"

namespace Publisher {
namespace {

// The publisher's managers and settings as content authors them.
class PublisherTypesTest : public testing::PublisherFixture {
protected:
    // PUBLISHER_FIXTURES is a macro that has to come from the build. The types are registered
    // before any load, since a template can only create components whose types are known.
    PublisherTypesTest() {
        engine::Application::SetContentPath(PUBLISHER_FIXTURES);
        RegisterPublisherTypes();
    }
    // Runs before the base fixture is torn down, and clears the process-wide resources and path so
    // that later tests do not find this content.
    ~PublisherTypesTest() override {
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
    }
};

TEST_F(PublisherTypesTest, AuthoredManagersRunOnTheirSettingsAndNeverLogTheSecrets) {
    AddServices();
    // Opened before the template is loaded, so the checks for errors and secrets cover loading and
    // instantiation as well as the run.
    engine::LogCapture log;
    auto managers = engine::Resources::Load<engine::Template>("Publisher/Managers");
    ASSERT_NE(managers, nullptr);
    engine::GameObject* live = engine::Instantiate(managers->Root());
    StepSeconds(3);  // ads ready at 0.5 s, the first-open ad loaded at 1.5 s and paid

    EXPECT_EQ(TavriPublisher::Ins(), live->GetComponent<TavriPublisher>());
    EXPECT_NE(live->GetComponent<MMPEditor>(), nullptr);
    // Both sides are taken from the live object: the authored reference has to point at the
    // instance's own manager, not at the one in the template.
    EXPECT_EQ(live->GetComponent<ApiRemoteData>()->remoteManager, live->GetComponent<RemoteConfigManager>());
    EXPECT_FALSE(live->GetComponent<RemoteConfigManager>()->showLog);
    EXPECT_EQ(live->GetComponent<FirebaseLogger>()->engagementTimes, (std::vector<int>{1, 2}));
    // This local hides the fixture's ads pointer; here it is the manager, not the ad network.
    auto* ads = live->GetComponent<AdManager>();
    EXPECT_TRUE(ads->IsAdsInited());
    EXPECT_TRUE(ads->IsHideBanner);
    EXPECT_EQ(ads->Configs().RemoteConfigKey, "ads_rules");
    EXPECT_EQ(ads->Configs().Applovin.InterID, "authored-inter-unit");

    const auto lines = ReadJsonLines(engine::LocalAttribution::FileName);
    // One start line and one revenue line. The start line also shows that the token arrived, so
    // the search below looks for a secret that was really in use.
    ASSERT_EQ(lines.size(), 2u) << "attribution starts on the authored token";
    EXPECT_EQ(lines[1]["adRevenue"]["adUnit"], "authored-aoa-unit");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.text.find("authored-app-token"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("authored-sdk-key"), std::string::npos) << entry.text;
    }
}

TEST_F(PublisherTypesTest, TheSettingsAssetLoadsItsKeysAndConsentLinks) {
    // Hides the fixture's settings member, which holds the service settings and plays no part in
    // this test.
    auto settings = engine::Resources::Load<PublishConfiguration>("Publisher/PublishConfiguration");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->ApplovinSDKKey, "authored-sdk-key");
    EXPECT_EQ(settings->AdMobAndroidAppId, "authored-android-app");
    EXPECT_EQ(settings->Settings().PrivacyPolicyUrl, "https://example.com/privacy");
    EXPECT_EQ(settings->Settings().TermOfServiceUrl, "https://example.com/terms");
}

}  // namespace
}  // namespace Publisher
