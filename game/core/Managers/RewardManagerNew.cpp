/*
 * Grants timed rewards as pairs of start and end callbacks. Boost videos, gifts and map pickups
 * all take their action from Granter, which leads to StartReward; that stores an end time per key
 * and starts a ticking routine, which calls the end callback once the time has passed. RewardExp
 * goes past the timer and raises its event directly. SetUp has to fill the action table first,
 * since Granter hands out nothing for a key it can't find there.
 */
#include "game/core/Managers/RewardManagerNew.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/GamePlay/LevelNew.h"
#include "game/core/Managers/AppRemoteDatasQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"

namespace {

// Level 1 until the level component has its table.
int PlayerLevel() {
    const LevelNew* level = LevelNew::Ins();
    return level && level->levelDataList ? level->CurrentLevel() : 1;
}

// Seconds given to each boost. Without the remote data object the default of a freshly built one
// applies.
float TimeBooster() {
    const AppRemoteDatasQXNew* remote = AppRemoteDatasQXNew::Ins();
    return static_cast<float>(remote ? remote->TimeBooster : AppRemoteDatasQXNew{}.TimeBooster);
}

}  // namespace

void RewardManagerNew::SetUp() {
    // Each pair raises one event, with true at the start and false at the end, so a listener has
    // to handle both values.
    rewardActions = {
        {"boost_damage",
         {[] { PlayerQXNew::OnBoostDamage().Raise(true); },
          [] { PlayerQXNew::OnBoostDamage().Raise(false); }}},
        {"boost_speed",
         {[] { PlayerQXNew::OnBoostSpeed().Raise(true); }, [] { PlayerQXNew::OnBoostSpeed().Raise(false); }}},
        {"boost_defense",
         {[] { PlayerQXNew::OnBoostDefense().Raise(true); },
          [] { PlayerQXNew::OnBoostDefense().Raise(false); }}},
        {"boost_exp",
         {[] { LevelNew::OnRewardBoostExp().Raise(true); },
          [] { LevelNew::OnRewardBoostExp().Raise(false); }}},
    };
}

// A key has at most one routine. With 60 seconds each, a grant at time 100 ends at 160, and a
// second one at 130 moves the end to 220, leaving 90. The second grant's onStart and onEnd are
// dropped; the first grant's onEnd closes the whole stretch.
void RewardManagerNew::StartReward(const std::string& key, Action onStart, Action onEnd, float duration,
                                   const std::string& placement) {
    const float now = engine::Time::GameTime();
    if (auto running = rewardEndTimes.find(key); running != rewardEndTimes.end()) {
        running->second += duration;
        engine::Log::Info(engine::Format("Extend reward {0} by {1}s. New end time in {2}s. {3}", key,
                                         duration, running->second - now, placement));
    } else {
        // Stored before the routine starts, because its loop reads the map with [], which would
        // create a missing key with end time 0 and end the reward at once.
        rewardEndTimes[key] = now + duration;
        if (onStart) onStart();
        engine::Log::Info(engine::Format("Start reward {0} for {1}s. {2}", key, duration, placement));
        runningRewards[key] = StartRoutine(IERewardTick(key, std::move(onEnd)));
    }
    // Reached by new and extended rewards alike.
    LogUse("reward_" + key, placement);
}

// The key is taken by value because the routine outlives the call that started it.
engine::Routine RewardManagerNew::IERewardTick(std::string key, Action onEnd) {
    // The end time is read again at every check, so an extension simply lasts longer.
    while (engine::Time::GameTime() < rewardEndTimes[key]) {
        OnRewardTimeUpdate.Raise(key, rewardEndTimes[key] - engine::Time::GameTime());
        // The end is noticed only at a check, so it can come up to about a second late: 2.5
        // seconds are checked at 0, 1, 2 and 3 and end at the last.
        co_await engine::WaitForSeconds{1};
    }
    // Both entries go before onEnd runs, so IsRunning is already false there and a grant made from
    // onEnd starts afresh instead of extending an entry that no routine watches.
    rewardEndTimes.erase(key);
    runningRewards.erase(key);
    if (onEnd) onEnd();
    OnRewardTimeUpdate.Raise(key, 0.0f);
    engine::Log::Info("End reward " + key);
}

void RewardManagerNew::RewardBoost(const std::string& key, const std::string& placement) {
    // Looked up before the video, so a key without actions never makes the player watch one.
    Action granter = Granter(key, placement);
    if (!granter) return;
    // The video may outlast this manager; the reference lets the callback notice that and do
    // nothing.
    engine::Ref<RewardManagerNew> self(this);
    Publisher::AdManager::Ins()->ShowRewardedVideo("reward_" + key, [self, granter](bool watched) {
        if (watched && self) granter();
    });
}

void RewardManagerNew::RewardExp() {
    engine::Ref<RewardManagerNew> self(this);
    Publisher::AdManager::Ins()->ShowRewardedVideo("reward_exp", [self](bool watched) {
        if (!watched || !self) return;
        LevelNew::OnRewardExp().Raise();
        self->LogUse("reward_exp", "button_reward");
    });
}

// Picks by weight: the draw falls between 0 and the sum, and the first entry whose running total
// reaches it wins. With weights 1 and 3, a draw of 0.5 gives the first entry and 2.5 the second.
std::optional<RewardInfo> RewardManagerNew::GetRandomReward() const {
    if (rewardList.empty()) return std::nullopt;
    float sum = 0;
    for (const RewardInfo& reward : rewardList)
        sum += reward.weight;
    const float draw = engine::Random::Range(0.0f, sum);
    float running = 0;
    for (const RewardInfo& reward : rewardList) {
        running += reward.weight;
        if (draw <= running) return reward;
    }
    // When no running total reached the draw, an entry is picked without regard to weight.
    return rewardList[engine::Random::Range(0, static_cast<int>(rewardList.size()))];
}

RewardManagerNew::Action RewardManagerNew::GetRewardCallback(const std::string& key) {
    return Granter(key, "gift");
}

std::pair<std::optional<RewardInfo>, RewardManagerNew::Action> RewardManagerNew::GetReward(
    const std::string& key) {
    Action granter = Granter(key, "map");
    if (!granter) return {};
    // With duplicate keys the first entry in the list is returned.
    for (const RewardInfo& reward : rewardList) {
        if (reward.key == key) return {reward, granter};
    }
    return {};
}

// The returned action can be kept and called later or repeatedly: the duration is read at each
// call, and a call while the key is running extends it.
RewardManagerNew::Action RewardManagerNew::Granter(const std::string& key, const std::string& placement) {
    if (!rewardActions.contains(key)) return {};
    engine::Ref<RewardManagerNew> self(this);
    return [self, key, placement] {
        if (!self) return;
        const auto& [start, end] = self->rewardActions.at(key);
        self->StartReward(key, start, end, TimeBooster(), placement);
    };
}

void RewardManagerNew::LogUse(const std::string& name, const std::string& placement) const {
    if (Publisher::FirebaseLogger* logger = Publisher::FirebaseLogger::Ins()) {
        logger->LogEvent("use_reward", std::vector<engine::AnalyticsParameter>{
                                           {"name", name},
                                           {"level", engine::ToText(PlayerLevel())},
                                           {"place_ment", placement},
                                       });
    }
}
