#pragma once
// The ad manager and analytics on the local services, with the game's screens read from the
// core fixtures, for the managers that pay their offers with videos.
#include <string>
#include <vector>

#include "app/ContentTypes.h"
#include "engine/core/Application.h"
#include "engine/data/Resources.h"
#include "engine/services/LocalAnalytics.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"
#include "modules/zem/GUI/BasePopupGUI.h"
#include "tests/modules/publisher/PublisherFixture.h"

namespace game_testing {

class OfferFixture : public Publisher::testing::PublisherFixture {
protected:
    OfferFixture() {
        RegisterContentTypes();
        engine::Application::SetContentPath(GAME_CORE_FIXTURES);
        ZemExtension::BasePopupGUI::OpeningCount = 0;
        settings.remoteConfig.fetchSeconds = 0;
        settings.ads.showSeconds = 1;
    }
    ~OfferFixture() override {
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
    }

    // Rewarded videos filled or not; analytics sending at once.
    void StartServices(bool rewardedFill = true) {
        settings.ads.formats[static_cast<int>(engine::AdFormat::AppOpen)].fillRate = 0;
        settings.ads.formats[static_cast<int>(engine::AdFormat::Rewarded)].fillRate = rewardedFill ? 1 : 0;
        AddServices();
        Create<Publisher::RemoteConfigManager>();
        Create<Publisher::FirebaseLogger>();
        Create<Publisher::AdManager>([](Publisher::AdManager& m) {
            Publisher::ApplovinConfigs& units = m.AndroidConfigs.Applovin;
            units.SdkKey = "sdk-key";
            units.InterID = "inter-unit";
            units.BannerID = "banner-unit";
            units.RewardedID = "reward-unit";
        });
        StepSeconds(2);  // initialised, the first ads loaded
    }

    // The parameters of each sent event of that name, as JSON text.
    std::vector<std::string> Sent(const std::string& name) const {
        std::vector<std::string> sent;
        for (const auto& line : ReadJsonLines(engine::LocalAnalytics::FileName)) {
            if (line.value("event", "") == name) sent.push_back(line["parameters"].dump());
        }
        return sent;
    }
};

}  // namespace game_testing
