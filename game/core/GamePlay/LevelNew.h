#pragma once
// The player's level: applies experience through the level table, shows the level and the bar,
// tells the player its stats, and presents each level gained (screen, skin, effect, report).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/Datas/ListLevelDataQXNew.h"
#include "game/core/GamePlay/BigMoneyNew.h"
#include "game/core/GamePlay/ExpBarNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "modules/zem/Extensions/Singleton.h"
#include "modules/zem/Pool/RecyclableObject.h"

class LevelNew : public ZemExtension::Singleton<LevelNew> {
public:
    std::shared_ptr<ListLevelDataQXNew> levelDataList;
    engine::Ref<ExpBarNew> expBar;                              // optional
    engine::Ref<engine::Text> levelText;                        // optional
    engine::Ref<PlayerQXNew> player;                            // the level-up effect shows at its position
    engine::Ref<ZemExtension::RecyclableObject> levelupEffect;  // a template, spawned from the pool
    bool isBoost = false;                                       // gains count double

    static engine::Event<const BigMoneyNew&>& OnAddExp();
    static engine::Event<>& OnRewardExp();
    static engine::Event<bool>& OnRewardBoostExp();
    static engine::Event<int>& OnLevelUp();  // the new level

    // The table's values; these need levelDataList.
    int CurrentLevel() const { return Table().CurrentLevel(); }
    const BigMoneyNew& CurrentExp() const { return Table().CurrentExp(); }
    const BigMoneyNew& CurrentDamage() const { return Table().CurrentDamage(); }
    const BigMoneyNew& CurrentMaxHealth() const { return Table().CurrentMaxHealth(); }
    std::shared_ptr<SkinDataQXNew> NextSkin() const { return Table().NextSkinData(); }
    BigMoneyNew ExpToNextLevel() const { return Table().GetRequiredExp(CurrentLevel()); }
    std::shared_ptr<engine::AudioClip> CurrentSound() const { return Table().GetSound(CurrentLevel()); }

    // At the top level the experience only fills up to the requirement; below it the boost
    // doubles the amount. Several levels gained at once are presented once.
    void AddExp(const BigMoneyNew& amount);
    // A tenth of the current need.
    void RewardExp();
    // Exactly one level up, from any experience, below the top level.
    void LevelUpDirect();
    void ResetCurrentExp();
    void Boost(bool isUse);
    // Back to level 1 with nothing kept from before (also for a restart of the game).
    void ResetProgress();

    void Start() override;
    void OnDisable() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("levelDataList", levelDataList);
        v.Field("expBar", expBar);
        v.Field("levelText", levelText);
        v.Field("player", player);
        v.Field("levelupEffect", levelupEffect);
    }

private:
    ListLevelDataQXNew& Table() const;
    void UpdateBar();
    void ShowLevel();
    void LevelUp();

    engine::EventToken addExpToken;
    engine::EventToken boostToken;
    engine::EventToken rewardExpToken;
};
