/*
 * Runs the booted game and checks what the gameplay manager does about interstitials, restarting,
 * deaths, play time, revival and the checkpoint screen. The tests set saved values or raise player
 * events, step the clock, then read screens, stored values, the log and the sent analytics.
 * Stepped seconds pass as real time even while the time scale is 0, which lets a test tell
 * real-time delays from game-time ones. Ad requests are observed through the ad manager's own
 * event.
 */
#include "game/core/Managers/GameplayManagerQXNew.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/services/LocalAnalytics.h"
#include "game/core/Datas/ListLevelDataQXNew.h"
#include "game/core/GamePlay/LevelNew.h"
#include "game/core/GamePlay/MoneyNew.h"
#include "game/screens/CheckPointGUIQXNew.h"
#include "game/screens/ReviveGUIQXNew.h"
#include "modules/publisher/Ads/AdName.h"
#include "tests/game/core/Managers/BootFixture.h"

namespace startup::testing {
namespace {

class GameplayManagerTest : public BootFixture {
protected:
    // Filters the analytics file by event name and keeps the file's order. The parameters are
    // compared as dumped text, so expected strings have to match in key order and spacing too.
    std::vector<std::string> Sent(const std::string& name) const {
        std::vector<std::string> sent;
        for (const auto& line : ReadJsonLines(engine::LocalAnalytics::FileName)) {
            if (line.value("event", "") == name) sent.push_back(line["parameters"].dump());
        }
        return sent;
    }
};

struct InterCase {
    const char* name;
    int level;
    bool cooldownPassed;  // 46 s of game time since the cooldown was reset, else 10 s
    bool adReady;
    // Expected result: the ad manager was asked, which also happens when it has no ad to show.
    bool asked;
    bool timerReset;
};

class InterstitialTest : public GameplayManagerTest, public ::testing::WithParamInterface<InterCase> {};

// The level and cooldown decide whether to ask, the fill rate whether an ad can be shown. In each
// combination the finish callback has to run exactly once, since the caller continues from it.
TEST_P(InterstitialTest, AsksTheAdManagerByLevelAndCooldownAndCallsFinishOnce) {
    const InterCase& c = GetParam();
    // Set before the boot so that the first ad load already follows it.
    settings.ads.formats[static_cast<int>(engine::AdFormat::Interstitial)].fillRate = c.adReady ? 1 : 0;
    BootInWorld();
    engine::Prefs::SetInt("player_level", c.level);
    gameplay->OnFetchedData();
    StepSeconds(c.cooldownPassed ? 46 : 10);
    ASSERT_EQ(Publisher::AdManager::Ins()->IsInterReady(), c.adReady);
    // Level 1 gets no interstitial, levels 2 to 4 only once the cooldown is over, and from level 5
    // the cooldown is ignored. Level 3 after 10 s gives false, level 5 after 10 s gives true.
    EXPECT_EQ(gameplay->CanShowInter(), c.level > 4 || (c.level > 1 && c.cooldownPassed));

    int asked = 0;
    Publisher::AdManager::OnCallShowAds().Subscribe(
        *gameplay, [&](const std::string& type, const std::string& placement, bool) {
            if (type == Publisher::AdName::Inter && placement == "next_tps") ++asked;
        });
    int finished = 0;
    const ZemExtension::FixedCooldownTimer& timer = gameplay->showInterTimer;
    const float leftBefore = timer.GetTimeLeft();
    gameplay->ShowInter("next_tps", [&] { ++finished; });
    // Read before any frame is stepped, so a full timer here can only come from the request
    // itself, not from the end of the ad.
    const float leftAtAsk = timer.GetTimeLeft();
    StepSeconds(5);  // the ad shows for 2 s

    EXPECT_EQ(asked, c.asked ? 1 : 0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(leftAtAsk > 44.9f, c.timerReset) << "reset when a ready ad is asked for";
    // The ad ends 2 s into the 5 s step, so a timer reset then has run for 3 s and shows about 42.
    // Without a reset it just loses 5 s, and it may go below zero: about -1 after the 46 s wait
    // becomes about -6.
    if (c.timerReset)
        EXPECT_NEAR(timer.GetTimeLeft(), 45 - 3, 0.3) << "and again at the end of the ad";
    else
        EXPECT_NEAR(timer.GetTimeLeft(), leftBefore - 5, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Gameplay, InterstitialTest,
    ::testing::Values(InterCase{"level_1", 1, true, true, false, false},
                      InterCase{"level_3_cooldown_passed_ad_ready", 3, true, true, true, true},
                      InterCase{"level_3_cooldown_passed_no_ad", 3, true, false, true, false},
                      InterCase{"level_3_in_cooldown", 3, false, true, false, false},
                      InterCase{"level_3_in_cooldown_no_ad", 3, false, false, false, false},
                      InterCase{"level_5_in_cooldown", 5, false, true, true, false},
                      InterCase{"level_5_no_ad", 5, true, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Fills skins, coins, money, experience and rooms with progress first, so that each value checked
// after the restart has something to lose or keep.
TEST_F(GameplayManagerTest, RestartKeepsTheOwnedSkinsAndStartsACleanRunInTheFirstWorld) {
    Boot(true);
    MoneyNew& money = gameplay->gameObject().AddComponent<MoneyNew>();
    LevelNew& level = gameplay->gameObject().AddComponent<LevelNew>();
    level.levelDataList = std::make_shared<ListLevelDataQXNew>();
    for (const auto& [number, damage] : {std::pair{1, "5"}, std::pair{2, "50"}}) {
        auto row = std::make_shared<LevelDataQXNew>();
        row->level = number;
        row->requiredExp = "10";
        row->damage = damage;
        row->maxHealth = "100";
        level.levelDataList->Datas.push_back(row);
    }
    StepUntil([] { return AppManagerQXNew::Ins()->IsInitialized; });
    DataManagerQXNew& data = *DataManagerQXNew::Ins();
    for (const auto& skin : data.ShopSkins->Datas) {
        if (skin->ID != "Red") skin->Own("");
    }
    data.SetCoin(40);
    // 15 passes the first row's 10 but not a further 10, so the player stands at level 2 with the
    // second row's damage of 50.
    level.levelDataList->AddExp(BigMoneyNew(15));
    ASSERT_EQ(level.CurrentLevel(), 2);
    money.AddMoney(BigMoneyNew(5000));
    Room("Datas/Rooms/City2")->Reach();
    gameplay->Go(Room("Datas/Rooms/City2"));
    engine::LogCapture log;

    gameplay->RestartGame();
    // Checked before any frame runs: the screen closes and the hand is gone within the call, while
    // the world loads over later frames.
    EXPECT_FALSE(IsOpen("PlayGUIQXNew"));
    EXPECT_FALSE(Player().grabPack->HasHand());
    StepUntil([] { return !WorldLoaderQXNew::Ins()->IsLoading(); });

    // Covers Red as well, which the loop before the restart skipped.
    for (const auto& skin : data.ShopSkins->Datas) {
        EXPECT_TRUE(skin->IsUnlocked()) << skin->ID;
        EXPECT_TRUE(skin->IsOwned()) << skin->ID;
    }
    EXPECT_EQ(data.ShopSkins->UsingID(), "Blue") << "the last of the list owned again";
    EXPECT_EQ(data.Coin(), 0);
    EXPECT_EQ(money.Moneyy().ToString(), "0");
    // Saving again writes the component's amount in memory; had it kept the old 5000, that would
    // return to the stored value here.
    money.SaveMoney();
    // Starts at 1, so the 0 expected below has to come from the load.
    BigMoneyNew saved(1);
    ASSERT_TRUE(saved.Load("Money"));
    EXPECT_EQ(saved.ToString(), "0") << "nothing written back";
    // The same check for the level list: saving it must not bring level 2 back.
    level.levelDataList->Save();
    EXPECT_EQ(level.CurrentLevel(), 1);
    BigMoneyNew damage;
    ASSERT_TRUE(damage.Load("player_damage"));
    EXPECT_EQ(damage.ToString(), "5") << "the first row's, not the kept 50";
    EXPECT_FALSE(Room("Datas/Rooms/City2")->IsUnlocked());
    EXPECT_TRUE(log.Contains("Load World: city"));
    EXPECT_TRUE(log.Contains("Start play"));
    EXPECT_FLOAT_EQ(PlayerX(), CityStartX);
    EXPECT_TRUE(IsOpen("PlayGUIQXNew")) << "play starts again";
    EXPECT_TRUE(Player().IsActivated);
}

// The event's flag picks the screen: true opens the revive screen, false the other one. The steps
// of 1.9 s and 0.2 s put the checks on both sides of the 2 s delay, and a time scale of 0 shows
// that the delay does not use game time.
TEST_F(GameplayManagerTest, ADeathOpensItsScreenTwoSecondsOfRealTimeLaterAlsoWhilePaused) {
    BootInWorld();
    engine::Time::SetTimeScale(0);
    Player().OnDie.Raise(true);
    StepSeconds(1.9);
    EXPECT_FALSE(IsOpen("ReviveGUIQXNew"));
    StepSeconds(0.2);
    EXPECT_TRUE(IsOpen("ReviveGUIQXNew"));
    EXPECT_FALSE(IsOpen("RipGUIQXNew"));

    Player().OnDie.Raise(false);
    StepSeconds(2.1);
    EXPECT_TRUE(IsOpen("RipGUIQXNew"));
    // Both deaths are reported, whichever screen follows, and with the same parameters.
    EXPECT_EQ(Sent("player_die"), (std::vector<std::string>(2, R"({"room_id":"city_1","view":"tps"})")));
}

TEST_F(GameplayManagerTest, PlayTimeCountsGameSecondsOnly) {
    BootInWorld();
    const int before = gameplay->PlayTime();
    std::vector<float> announced;
    GameplayManagerQXNew::OnUpdatePlayTime().Subscribe(*gameplay, [&](float t) { announced.push_back(t); });
    // Slightly more than 3 s, so that rounding in the frame times cannot lose the third tick.
    StepSeconds(3.01);
    engine::Time::SetTimeScale(0);
    StepSeconds(5);
    EXPECT_EQ(gameplay->PlayTime(), before + 3);
    EXPECT_EQ(engine::Prefs::GetInt("play_time"), before + 3);
    // One announcement per counted second, and none during the 5 s at time scale 0.
    EXPECT_EQ(announced.size(), 3u);
}

TEST_F(GameplayManagerTest, RefusingTheReviveRevivesThePlayerInTheLastRoomReached) {
    BootInWorld();
    Room("Datas/Rooms/City2")->Reach();
    // Set directly without raising OnDie, so the screen opened below is the only one involved.
    Player().IsAlive = false;
    auto* revive = ZemExtension::GUIController::Ins()->Open<ReviveGUIQXNew>();
    revive->Deny();
    StepSeconds(1);
    EXPECT_TRUE(Player().IsAlive);
    // The second room's position, 10 units past the start, and not the start of the world.
    EXPECT_FLOAT_EQ(PlayerX(), CityStartX + 10);
    EXPECT_FALSE(IsOpen("ReviveGUIQXNew"));
}

TEST_F(GameplayManagerTest, TheCheckPointScreenClosesAfterTheInterstitialOfItsView) {
    BootInWorld();
    // Above level 4 the cooldown does not matter, so closing the screen is certain to ask for an
    // ad.
    engine::Prefs::SetInt("player_level", 5);
    std::vector<std::string> asked;
    Publisher::AdManager::OnCallShowAds().Subscribe(
        *gameplay,
        [&](const std::string&, const std::string& placement, bool) { asked.push_back(placement); });
    auto* screen = ZemExtension::GUIController::Ins()->Open<CheckPointGUIQXNew>();
    StepSeconds(1);
    screen->Close();
    EXPECT_EQ(asked, std::vector<std::string>{"next_tps"});
    EXPECT_TRUE(IsOpen("CheckPointGUIQXNew")) << "still open while the ad runs";
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // Longer than the 2 s ad, whose end is what closes the screen and restores the time scale.
    StepSeconds(4);
    EXPECT_FALSE(IsOpen("CheckPointGUIQXNew"));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace
}  // namespace startup::testing
