/*
 * Looks the reward up once, in Awake, and keeps its key and action, so walking in only opens the
 * popup and passes them on. Without a reward manager both stay as they were.
 */
#include "game/core/GamePlay/Map/RewardMapNew.h"

#include <cctype>

#include "game/core/Managers/RewardManagerNew.h"
#include "game/screens/RewardMapGUIQXNew.h"
#include "modules/zem/GUI/GUIController.h"

std::string RewardMapNew::FormatRewardText(RewardType type) {
    std::string text;
    bool startOfWord = true;
    for (char c : RewardTypeName(type)) {
        if (c == '_') {
            text += ' ';
            startOfWord = true;
        } else {
            // The cast to unsigned char is needed because toupper is undefined for negative char
            // values.
            text += startOfWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            startOfWord = false;
        }
    }
    return text;
}

void RewardMapNew::Awake() {
    RewardManagerNew* rewards = RewardManagerNew::Ins();
    if (!rewards) return;
    auto [reward, action] = rewards->GetReward(RewardTypeName(rewardType));
    if (reward) idReward = reward->key;
    callback = std::move(action);
}

void RewardMapNew::OnPlayerEnter(PlayerQXNew&) {
    if (RewardMapGUIQXNew* popup = ZemExtension::GUIController::Ins()->Open<RewardMapGUIQXNew>())
        popup->Init(idReward, icon, callback);
}
