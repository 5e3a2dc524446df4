/*
 * Tests the shield offered after certain deaths, boosters that run on game time, and the gift
 * popup that offers a reward while the player moves. Static player and room events are raised
 * directly to drive BoosterManagerQXNew, without playing the game. The tests start the services
 * first and create the boosters after the managers they work with. Outcomes are read from
 * callbacks, the popup's state, the player's speed flag and the sent analytics.
 */
#include "game/core/Managers/BoosterManagerQXNew.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "game/core/Datas/ListLevelDataQXNew.h"
#include "game/core/Datas/ShieldBoosterQXNew.h"
#include "game/core/Datas/SpeedBoosterQXNew.h"
#include "game/core/GamePlay/LevelNew.h"
#include "game/core/GamePlay/Map/CheckPointQXNew.h"
#include "game/core/Managers/AppRemoteDatasQXNew.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "game/core/Managers/RewardManagerNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/screens/GiftGUIQXNew.h"
#include "modules/zem/GUI/GUIController.h"
#include "tests/game/core/Managers/OfferFixture.h"

namespace {

class BoosterManagerTest : public game_testing::OfferFixture {
protected:
    BoosterManagerTest() {
        Create<AppRemoteDatasQXNew>();
        player = &Create<PlayerQXNew>();
        Create<GameplayManagerQXNew>([this](GameplayManagerQXNew& g) { g.player = player; });
    }

    BoosterManagerQXNew& CreateBoosters(std::vector<int> numDieToShowShield = {}) {
        shield = std::make_shared<ShieldBoosterQXNew>();
        shield->ID = "shield";
        shield->TimeUse = 30;
        return Create<BoosterManagerQXNew>([&](BoosterManagerQXNew& m) {
            m.shieldBooster = shield;
            m.numDieToShowShield = std::move(numDieToShowShield);
        });
    }
    GiftGUIQXNew* Gift() { return ZemExtension::GUIController::Ins()->GetGUI<GiftGUIQXNew>(); }
    // Gift must already return a popup, since its result is used without a null check. The popup
    // counts as open when its object is active and it holds the game paused.
    bool GiftOpen() { return Gift()->gameObject().ActiveSelf() && Gift()->IsPaused(); }

    PlayerQXNew* player = nullptr;
    std::shared_ptr<ShieldBoosterQXNew> shield;
};

TEST_F(BoosterManagerTest, TheShieldIsOfferedAtTheListedDeathCountsOncePerDeathAndCountedPerRoom) {
    StartServices();
    BoosterManagerQXNew& boosters = CreateBoosters({2, 5});
    Step();  // started: listening to deaths
    std::vector<std::string> answers;
    auto check = [&] {
        boosters.CheckShowShield([&](bool shown) { answers.push_back(shown ? "offered" : "none"); });
        if (GiftOpen()) {
            EXPECT_EQ(Gift()->placement, "shield");
            // An early answer would already be in the list while the popup is open. Looking at the
            // last entry is enough because the sequence puts a "none" before each offer.
            EXPECT_TRUE(answers.empty() || answers.back() != "offered") << "answered only when it closes";
            Gift()->Close();
        }
    };
    auto die = [](int times) {
        for (int i = 0; i < times; ++i)
            PlayerQXNew::OnDead().Raise();
    };

    die(1);
    check();
    die(1);
    check();  // second death
    check();  // again before another death
    die(3);
    check();  // fifth death
    // Reaching a room starts the death count again, so the next two deaths are numbers 1 and 2 and
    // the second brings an offer. Without the restart they would be 6 and 7, neither is in {2, 5},
    // and both answers would be "none".
    CheckPointQXNew::OnReachRoom().Raise(nullptr);
    die(1);
    check();  // the first death in the new room
    die(1);
    check();
    EXPECT_EQ(answers, (std::vector<std::string>{"none", "offered", "none", "offered", "none", "offered"}));
    EXPECT_FALSE(boosters.IsShowingAds());
}

TEST_F(BoosterManagerTest, ABoosterRunsForItsGameTimeAndARepeatEndsWithTheFirst) {
    StartServices();
    BoosterManagerQXNew& boosters = CreateBoosters();
    auto speed = std::make_shared<SpeedBoosterQXNew>();
    speed->ID = "speed";
    speed->TimeUse = 10;
    std::vector<std::string> states;
    // The speed flag is read inside the handler, so each line shows the player as it is while the
    // event is being raised, not after the booster has finished its work.
    BoosterManagerQXNew::OnUpdateBoosterState().Subscribe([&](BoosterQXNew& booster, bool on) {
        states.push_back(engine::Format("{0} {1} at {2}, speed {3}", booster.ID, on ? "on" : "off",
                                        static_cast<int>(engine::Time::GameTime() + 0.5), player->IsSpeedUp));
    });
    const float start = engine::Time::GameTime();
    // Moves to a moment counted from start on the game clock by stepping just the missing part.
    // The 20 paused seconds add nothing to that clock, so at(4) after them still steps about 4 s.
    auto at = [&](float seconds) { StepSeconds(seconds - (engine::Time::GameTime() - start)); };

    boosters.UseBooster(speed, "hud");
    EXPECT_TRUE(player->IsSpeedUp);
    EXPECT_TRUE(boosters.IsBoosting(*speed));
    engine::Time::SetTimeScale(0);  // paused time does not count
    StepSeconds(20);
    engine::Time::SetTimeScale(1);
    at(4);
    boosters.UseBooster(speed, "hud");  // kept as it is: this use ends with the first
    at(9.9f);
    EXPECT_TRUE(player->IsSpeedUp);
    at(10.1f);
    EXPECT_FALSE(player->IsSpeedUp);
    EXPECT_FALSE(boosters.IsBoosting(*speed));
    at(14.1f);

    const int s = static_cast<int>(start + 0.5);
    // Both uses report on and off, each after its own 10 s: the first at 0 and 10, the repeat at 4
    // and 14. The effect follows the first use and has ended by 10.1. The line at 10 still says
    // True because the event comes before the player's flag is cleared, while at 14 the flag has
    // long been down.
    EXPECT_EQ(states, (std::vector<std::string>{
                          engine::Format("speed on at {0}, speed True", s),
                          engine::Format("speed on at {0}, speed True", s + 4),
                          engine::Format("speed off at {0}, speed True", s + 10),
                          engine::Format("speed off at {0}, speed False", s + 14),
                      }));
}

struct GiftCase {
    const char* name;
    int level;
    bool listed;         // the reward list holds an entry
    bool offered;        // the gift popup opens
    const char* logged;  // a line written, or empty
};

class BoosterGiftTest : public BoosterManagerTest, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(BoosterGiftTest, RunningOffersARandomRewardAsAGiftFromTheRemoteLevel) {
    const GiftCase c = GetParam();
    StartServices();
    LevelNew& level = Create<LevelNew>();
    level.levelDataList = std::make_shared<ListLevelDataQXNew>();
    // The level is read from this stored key, so it is written before the boosters exist and
    // before the move that asks for a gift.
    engine::Prefs::SetInt(ListLevelDataQXNew::keyCurrentLevel, c.level);
    RewardManagerNew& rewards = Create<RewardManagerNew>([&](RewardManagerNew& m) {
        if (c.listed) m.rewardList = {{"boost_speed", nullptr, 1}};
    });
    BoosterManagerQXNew& boosters = CreateBoosters();
    StepSeconds(50);  // interstitials ready and allowed
    ASSERT_TRUE(Publisher::AdManager::Ins()->IsInterReady());

    // The capture begins after the long wait, so a matching line can come only from the move
    // below.
    engine::LogCapture log;
    PlayerQXNew::OnMove().Raise();
    EXPECT_EQ(GiftOpen(), c.offered);
    EXPECT_EQ(boosters.IsShowingAds(), c.offered);
    if (*c.logged) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.logged));
    }
    if (!c.offered) return;

    EXPECT_EQ(Gift()->placement, "boost_speed");
    Gift()->Accept();
    // The reward is checked after the ad has had its full showing time and 2 s more to close and
    // report back.
    StepSeconds(settings.ads.showSeconds + 2);
    EXPECT_TRUE(rewards.IsRunning("boost_speed"));
    EXPECT_FALSE(boosters.IsShowingAds());
    // The level in this text is fixed at 3, the level of the one case that is offered a gift. A
    // further offered case at another level would need its own text.
    EXPECT_EQ(Sent("use_reward"),
              std::vector<std::string>{R"({"name":"reward_boost_speed","level":"3","place_ment":"gift"})"});
}

// Level 2 falls short even with a reward listed, and level 3 is enough but still needs an entry in
// the list, so both conditions are tested apart.
INSTANTIATE_TEST_SUITE_P(BoosterManager, BoosterGiftTest,
                         ::testing::Values(GiftCase{"below_the_gift_level", 2, true, false, ""},
                                           GiftCase{"empty_reward_list", 3, false, false, "null"},
                                           GiftCase{"a_reward_to_give", 3, true, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
