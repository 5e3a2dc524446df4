/*
 * Checks timed rewards from the grant to the end: extending a running one, paying for one with a
 * rewarded video, drawing one by weight, the potion countdown and pickups on the map. The ad and
 * analytics services run locally, so a video is really requested, shown and closed as time is
 * stepped. Tests that use ads call StartServices before creating the reward manager, and pickups
 * are created after the manager because they look up their reward in its list.
 */
#include "game/core/Managers/RewardManagerNew.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlay/Map/RewardMapNew.h"
#include "game/core/GamePlay/PotionNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/screens/RewardMapGUIQXNew.h"
#include "modules/zem/GUI/GUIController.h"
#include "tests/game/core/Managers/OfferFixture.h"

namespace {

class RewardManagerTest : public game_testing::OfferFixture {
protected:
    RewardManagerNew& CreateRewards(std::vector<RewardInfo> list = {}) {
        return Create<RewardManagerNew>([&](RewardManagerNew& m) { m.rewardList = std::move(list); });
    }
    // Game time, which stands still at time scale 0, so measured durations leave out pauses.
    double GameNow() { return engine.TimeData().time; }
};

TEST_F(RewardManagerTest, ASecondGrantOfARunningKeyExtendsItsOneRoutine) {
    StartServices();
    RewardManagerNew& rewards = CreateRewards();
    int starts = 0;
    std::vector<double> ends;
    std::vector<float> updates;
    // Collects each remaining time sent out, so the first and last values can be checked after the
    // reward has ended.
    rewards.OnRewardTimeUpdate.Subscribe([&](const std::string& key, float left) {
        EXPECT_EQ(key, "boost_speed");
        updates.push_back(left);
    });
    engine::LogCapture log;
    const double granted = GameNow();
    auto grant = [&](float duration) {
        rewards.StartReward(
            "boost_speed", [&] { ++starts; }, [&] { ends.push_back(GameNow() - granted); }, duration, "gift");
    };
    grant(60);
    StepSeconds(20);
    // 20 of the 60 s are used, so 40 remain and the extension makes it 80, the figure in the log
    // line. The end moves from 100 - 40 = 60 s to 100 s after the first grant.
    grant(40);
    EXPECT_TRUE(log.Contains("Start reward boost_speed for 60s. gift"));
    EXPECT_TRUE(log.Contains("Extend reward boost_speed by 40s. New end time in 80s. gift"));

    engine::Time::SetTimeScale(0);  // paused time does not count
    StepSeconds(30);
    engine::Time::SetTimeScale(1);
    // Brings game time to 20 + 79 = 99 s, just short of the end; the paused 30 s are not in it.
    // The next 2 s pass the end at 100.
    StepSeconds(79);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(rewards.IsRunning("boost_speed"));
    StepSeconds(2);

    // The extension must not run the start action again, nor leave a second routine that would end
    // the reward twice.
    EXPECT_EQ(starts, 1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0], 100, 1.1) << "ticks are a second apart";
    EXPECT_FALSE(rewards.IsRunning("boost_speed"));
    EXPECT_TRUE(log.Contains("End reward boost_speed"));
    ASSERT_FALSE(updates.empty());
    EXPECT_FLOAT_EQ(updates.front(), 60);
    EXPECT_FLOAT_EQ(updates.back(), 0);
    // Both grants are reported, the extension included, although the start action ran once.
    EXPECT_EQ(
        Sent("use_reward"),
        (std::vector<std::string>(2, R"({"name":"reward_boost_speed","level":"1","place_ment":"gift"})")));

    grant(5);  // ended keys start afresh
    EXPECT_EQ(starts, 2);
}

struct VideoCase {
    const char* name;
    bool fill;
    bool granted;
};

class RewardVideoTest : public RewardManagerTest, public ::testing::WithParamInterface<VideoCase> {};

// The reward depends on the video: with no ad to show, the boost does not start, its event is not
// raised and nothing is reported.
TEST_P(RewardVideoTest, ABoostIsGrantedOnlyForAWatchedVideo) {
    const VideoCase c = GetParam();
    StartServices(c.fill);
    RewardManagerNew& rewards = CreateRewards();
    std::vector<bool> boosts;
    PlayerQXNew::OnBoostDamage().Subscribe(rewards, [&](bool on) { boosts.push_back(on); });
    std::string placement;
    ads->Events(engine::AdFormat::Rewarded).displayed.Subscribe([&](const engine::AdInfo& info) {
        placement = info.placement;
    });

    rewards.RewardBoost("boost_damage", "boost_screen");
    rewards.RewardBoost("boost_unknown", "boost_screen");  // no actions: nothing asked for
    // Waits past the length of the video, as the reward is checked only after it has closed.
    StepSeconds(settings.ads.showSeconds + 2);

    EXPECT_EQ(rewards.IsRunning("boost_damage"), c.granted);
    EXPECT_EQ(boosts, c.granted ? std::vector<bool>{true} : std::vector<bool>{});
    // The ad's placement is the key with reward_ in front, while the screen's name goes into the
    // analytics parameters below. The unknown key requested second has not replaced it.
    EXPECT_EQ(placement, c.fill ? "reward_boost_damage" : "");
    EXPECT_EQ(
        Sent("use_reward"),
        c.granted
            ? std::vector<
                  std::string>{R"({"name":"reward_boost_damage","level":"1","place_ment":"boost_screen"})"}
            : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(RewardManager, RewardVideoTest,
                         ::testing::Values(VideoCase{"watched", true, true},
                                           VideoCase{"no_ad_to_show", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardManagerTest, TheRandomRewardFollowsTheWeightsAndAnEmptyListGivesNone) {
    // An empty list has to give an empty result, not a draw from nothing.
    EXPECT_FALSE(CreateRewards().GetRandomReward());

    RewardManagerNew& rewards =
        CreateRewards({{"boost_damage", nullptr, 1}, {"boost_speed", nullptr, 1}, {"boost_exp", nullptr, 2}});
    // A fixed seed makes the draws repeatable. With 4000 of them the spread of a share is below
    // 0.01, well within the tolerance of 0.03.
    engine::Random::InitState(24);
    std::map<std::string, int> drawn;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i)
        ++drawn[rewards.GetRandomReward()->key];
    EXPECT_NEAR(drawn["boost_exp"] / double(draws), 0.5, 0.03);
    EXPECT_NEAR(drawn["boost_damage"] / double(draws), 0.25, 0.03);
    EXPECT_NEAR(drawn["boost_speed"] / double(draws), 0.25, 0.03);
}

TEST_F(RewardManagerTest, APotionCountsDownInWholeSecondsAndFinishesOnce) {
    engine::GameObject* object = engine::GameObject::Create("Potion");
    // Inactive until its image and text are assigned, so that code run on activation finds both.
    object->SetActive(false);
    PotionNew& potion = object->AddComponent<PotionNew>();
    potion.image = &object->AddComponent<engine::Image>();
    potion.timeText = &engine::GameObject::Create("Time", &object->transform())->AddComponent<engine::Text>();
    object->SetActive(true);
    auto icon = std::make_shared<engine::Sprite>();
    int finished = 0;
    potion.SetUp(icon, 2.5f, [&] { ++finished; });
    EXPECT_EQ(potion.Icon(), icon);

    std::vector<std::string> shown;
    // 16 frames of 0.25 s make 4 s, well past the 2.5 s duration, so a second finish or a time
    // below zero would show up.
    for (int frame = 0; frame < 16; ++frame) {
        Step(1, 0.25);
        const std::string& text = potion.timeText->GetText();
        // Only changes are recorded, so the list shows the order of the texts; a value that came
        // back would appear twice.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3s", "2s", "1s", "0s"}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(potion.timeRemaining, 0);
}

// Compares a pickup whose kind is in the manager's list with one whose kind is not. Both open the
// popup and play a video, but only the listed one starts a reward.
TEST_F(RewardManagerTest, AMapPickupOffersItsKindForAVideoAndAKindMissingFromTheListOffersNothing) {
    StartServices();
    RewardManagerNew& rewards = CreateRewards({{"boost_defense", nullptr, 1}});
    auto pickup = [&](RewardType type) {
        return &Create<RewardMapNew>([&](RewardMapNew& m) { m.rewardType = type; });
    };
    RewardMapNew* listed = pickup(RewardType::boost_defense);
    RewardMapNew* missing = pickup(RewardType::boost_exp);
    // No frame has run yet: the key is found while the pickup is created, and it stays empty when
    // the list has no such kind.
    EXPECT_EQ(listed->idReward, "boost_defense");
    EXPECT_EQ(missing->idReward, "");
    EXPECT_FALSE(missing->callback);
    // The label comes from the kind's name, with the underscore turned into a space and each word
    // capitalised.
    EXPECT_EQ(RewardMapNew::FormatRewardText(RewardType::boost_damage), "Boost Damage");

    PlayerQXNew& player = Create<PlayerQXNew>();
    auto* popup = ZemExtension::GUIController::Ins()->GetGUI<RewardMapGUIQXNew>();
    ASSERT_NE(popup, nullptr);
    missing->OnPlayerEnter(player);
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "the popup pauses";
    popup->Accept();  // an empty reward plays its video and grants nothing
    StepSeconds(settings.ads.showSeconds + 2);
    EXPECT_TRUE(Sent("use_reward").empty());
    // Time has to run again even though nothing was granted, or the game would stay paused after
    // the popup.
    EXPECT_EQ(engine::Time::TimeScale(), 1);

    listed->OnPlayerEnter(player);
    EXPECT_EQ(popup->placement, "boost_defense");
    popup->Accept();
    StepSeconds(settings.ads.showSeconds + 2);
    EXPECT_TRUE(rewards.IsRunning("boost_defense"));
    // The only event sent so far, so the empty reward added none; its place is reported as map,
    // not as the popup's placement.
    EXPECT_EQ(Sent("use_reward"),
              std::vector<std::string>{R"({"name":"reward_boost_defense","level":"1","place_ment":"map"})"});
}

}  // namespace
