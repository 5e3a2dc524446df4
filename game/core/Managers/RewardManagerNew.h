#pragma once
// Timed rewards by key on game time: a grant of a running key extends it, a tick once a second
// reports the time left, and every grant is reported to analytics.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Routine.h"
#include "game/core/Datas/RewardInfo.h"
#include "modules/zem/Extensions/Singleton.h"

class RewardManagerNew : public ZemExtension::Singleton<RewardManagerNew> {
public:
    using Action = std::function<void()>;

    std::vector<RewardInfo> rewardList;
    engine::Event<const std::string&, float> OnRewardTimeUpdate;  // key, seconds left

    void StartReward(const std::string& key, Action onStart, Action onEnd, float duration,
                     const std::string& placement);
    // A key without actions does nothing.
    void RewardBoost(const std::string& key, const std::string& placement);
    void RewardExp();
    // None for an empty list.
    std::optional<RewardInfo> GetRandomReward() const;
    // Empty for a key without actions.
    Action GetRewardCallback(const std::string& key);
    // The key's entry in the list with its map action; none when either is missing.
    std::pair<std::optional<RewardInfo>, Action> GetReward(const std::string& key);
    bool IsRunning(const std::string& key) const { return rewardEndTimes.contains(key); }

    // Built here rather than at start, so a pickup created with the scene finds them.
    void SetUp() override;

    void Fields(engine::FieldVisitor& v) { v.Field("rewardList", rewardList); }

private:
    Action Granter(const std::string& key, const std::string& placement);
    engine::Routine IERewardTick(std::string key, Action onEnd);
    void LogUse(const std::string& name, const std::string& placement) const;

    std::map<std::string, float> rewardEndTimes;  // game time
    std::map<std::string, engine::RoutineHandle> runningRewards;
    std::map<std::string, std::pair<Action, Action>> rewardActions;  // start, end
};
