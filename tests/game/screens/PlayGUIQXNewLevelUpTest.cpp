/*
 * Checks the HUD's level-up button, which trades a rewarded video for one level. The fixture
 * builds the level table, the ad manager and a local ad network; Start() places the player at a
 * level and opens the HUD, and WatchVideo() presses the button and plays the network's part by
 * raising its events. The tests then compare the level reached, the button's visibility, the skin
 * on its icon and the logged reward.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ContentTypes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "engine/services/LocalAnalytics.h"
#include "game/core/Datas/LevelDataQXNew.h"
#include "game/core/Datas/ListLevelDataQXNew.h"
#include "game/core/GamePlay/ConvertNumber.h"
#include "game/core/GamePlay/LevelNew.h"
#include "game/core/Managers/AppRemoteDatasQXNew.h"
#include "game/screens/PlayGUIQXNew.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"
#include "modules/zem/GUI/GUIController.h"
#include "tests/modules/publisher/PublisherFixture.h"

namespace {

constexpr int kTopLevel = 23;

// The HUD over a level table of 23 levels, each with its own skin, and a local ad network
// whose rewarded videos the test ends by hand.
class PlayGUILevelUpTest : public Publisher::testing::PublisherFixture {
protected:
    PlayGUILevelUpTest() {
        // Content comes from the fixtures folder beside this source file, not from the game's own
        // content.
        engine::Application::SetContentPath(std::filesystem::path(__FILE__).parent_path() / "fixtures");
        RegisterContentTypes();
        Create<AppRemoteDatasQXNew>().UseRate = false;
        settings.remoteConfig.fetchSeconds = 0;
        settings.ads.showSeconds = 1000;  // the test reports each video's outcome itself
        // With no app-open ads filled, ShowingAd() is left to the rewarded video.
        settings.ads.formats[static_cast<int>(engine::AdFormat::AppOpen)].fillRate = 0;
        AddServices();
        Create<Publisher::RemoteConfigManager>();
        Create<Publisher::FirebaseLogger>();
        ads_ = &Create<Publisher::AdManager>(
            [](Publisher::AdManager& m) { m.AndroidConfigs.Applovin.RewardedID = "reward-unit"; });
        StepSeconds(2);
        // Levels count from 1 and rows from 0, so level 21 with skin_21 sits at Datas[20].
        for (int level = 1; level <= kTopLevel; ++level) {
            auto row = std::make_shared<LevelDataQXNew>();
            row->level = level;
            row->requiredExp = std::to_string(level * 100);
            row->damage = "1";
            row->maxHealth = "1";
            row->skinData = std::make_shared<SkinDataQXNew>();
            row->skinData->ID = "skin_" + std::to_string(level);
            // Every row gets its own sprite object, which lets Icon() tell the skins apart by
            // pointer although the images are all blank.
            row->skinData->Avatar = std::make_shared<engine::Sprite>();
            table->Datas.push_back(row);
        }
    }
    ~PlayGUILevelUpTest() override {
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
    }

    // The level component at that level, then the HUD started over it.
    void Start(int level) {
        engine::Prefs::SetInt("player_level", level);
        // Experience starts at zero while each level requires at least 100, so a level gained in a
        // test comes from the video.
        MoneyNew::ConvertNumber::FromDouble(0).Save("player_exp");
        // The table is handed over in the setup callback, and the level component is created
        // before the HUD that is opened over it.
        levels = &Create<LevelNew>([&](LevelNew& l) { l.levelDataList = table; });
        hud = ZemExtension::GUIController::Ins()->Open<PlayGUIQXNew>();
        Step();
    }
    // Presses the level-up button and ends the video rewarded or not.
    void WatchVideo(bool rewarded) {
        StepSeconds(2);  // the next video loads
        // A failed assertion here leaves only this helper; the calling test carries on with its
        // own checks.
        ASSERT_TRUE(ads_->IsRewardedReady());
        hud->buttonLevelUp->Press();
        ASSERT_NE(ads->ShowingAd(), nullptr);
        EXPECT_EQ(ads->ShowingAd()->placement, "reward_level_up");
        engine::AdFormatEvents& events = ads->Events(engine::AdFormat::Rewarded);
        // Copied, so the events below do not depend on the showing ad staying in place while they
        // are handled.
        const engine::AdInfo info = *ads->ShowingAd();
        // The reward is raised before the ad is hidden. An unrewarded video raises only the hidden
        // event.
        if (rewarded) events.rewardReceived.Raise(info, engine::AdReward{"coin", 1});
        events.hidden.Raise(info);
        // Waits half a second beyond the manager's grace period for a late reward, so the outcome
        // is settled before the caller checks it.
        StepSeconds(Publisher::AdManager::RewardGraceSeconds + 0.5);
        ads->CloseShowingAd();
    }
    bool ButtonShown() const { return hud->buttonLevelUp->gameObject().ActiveSelf(); }
    std::string Icon() const {
        for (const auto& row : table->Datas) {
            if (row->skinData->Avatar == hud->iconChar->GetSprite()) return row->skinData->ID;
        }
        return "(none)";
    }
    // Parameters are returned as dumped text, so comparisons depend on key order and spacing as
    // well as on the values.
    std::vector<std::string> SentRewards() const {
        std::vector<std::string> sent;
        for (const auto& line : ReadJsonLines(engine::LocalAnalytics::FileName)) {
            if (line.value("event", "") == "use_reward") sent.push_back(line["parameters"].dump());
        }
        return sent;
    }

    std::shared_ptr<ListLevelDataQXNew> table = std::make_shared<ListLevelDataQXNew>();
    // This is the game's ad manager; the inherited ads is the network beneath it, whose events the
    // test raises.
    Publisher::AdManager* ads_ = nullptr;
    LevelNew* levels = nullptr;
    PlayGUIQXNew* hud = nullptr;
};

TEST_F(PlayGUILevelUpTest, ARewardedVideoGainsOneLevelAndTheButtonFollowsTheLevelReached) {
    struct Case {
        int from;
        int reached;
        bool shown;        // the button after the video
        const char* icon;  // the next level's skin on it
    };
    // The icon shows the level after the one reached: 20 gives skin_21 and 22 gives skin_23. At 23
    // the table ends, so skin_23 stays.
    const Case cases[] = {
        {19, 20, true, "skin_21"},
        {20, 21, false, "skin_22"},  // gone at exactly 21, whatever comes next
        {21, 22, true, "skin_23"},
        {22, 23, false, "skin_23"},  // the top: no next skin, nothing left to buy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Start(c.from);
        ASSERT_TRUE(ButtonShown());
        WatchVideo(true);
        EXPECT_EQ(levels->CurrentLevel(), c.reached);
        EXPECT_EQ(ButtonShown(), c.shown);
        EXPECT_EQ(Icon(), c.icon);
        // The log carries the level reached, not the one left: the first case expects "20" after
        // starting from 19. Earlier cases stay in the same log, hence back().
        const std::string sent = R"({"name":"reward_level_up","level":")" + std::to_string(c.reached) +
                                 R"(","place_ment":"button_scene"})";
        EXPECT_EQ(SentRewards().back(), sent);
        engine::Destroy(&levels->gameObject());
        // The HUD is not destroyed between cases, so the button hidden on reaching 21 is switched
        // back on before the next Start.
        hud->buttonLevelUp->gameObject().SetActive(true);
    }
}

TEST_F(PlayGUILevelUpTest, AFailedVideoChangesNothingAndTheTopLevelStartsWithoutTheButton) {
    Start(19);
    WatchVideo(false);
    EXPECT_EQ(levels->CurrentLevel(), 19);
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(Icon(), "skin_20");
    EXPECT_TRUE(SentRewards().empty());

    // Both the level component and the HUD go, and a frame passes, so the start at the top level
    // is judged on a newly opened HUD.
    engine::Destroy(&levels->gameObject());
    engine::Destroy(&hud->gameObject());
    Step();
    Start(kTopLevel);
    EXPECT_FALSE(ButtonShown());
}

}  // namespace
