#pragma once
// The level table and the player's saved level, experience, damage and maximum health. The
// level is read from the store on every access; the three amounts are read once and then kept
// here for the run, each setter saving at once.
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "game/core/Datas/LevelDataQXNew.h"
#include "game/core/Datas/SkinDataQXNew.h"
#include "game/core/GamePlay/BigMoneyNew.h"
#include "modules/zem/Datas/ListBaseData.h"

class ListLevelDataQXNew : public ZemExtension::ListBaseData<LevelDataQXNew> {
public:
    static constexpr const char* keyCurrentLevel = "player_level";
    static constexpr const char* keyCurrentExp = "player_exp";
    static constexpr const char* keyCurrentDamage = "player_damage";
    static constexpr const char* keyCurrentMaxHealth = "player_maxhealth";

    int CurrentLevel() const;  // 1 when nothing is saved
    // Absent or damaged saved amounts read as zero experience and the first row's damage and
    // maximum health.
    const BigMoneyNew& CurrentExp() const;
    void SetCurrentExp(const BigMoneyNew& value);
    const BigMoneyNew& CurrentDamage() const;
    void SetCurrentDamage(const BigMoneyNew& value);
    const BigMoneyNew& CurrentMaxHealth() const;
    void SetCurrentMaxHealth(const BigMoneyNew& value);

    // The first row of that level; null when none.
    std::shared_ptr<LevelDataQXNew> GetLevelData(int level) const;
    int MaxLevel() const;  // 0 for an empty table
    // The row's requirement, reduced while the remote experience decrease is on; zero when the
    // level has no row.
    BigMoneyNew GetRequiredExp(int level) const;
    std::shared_ptr<SkinDataQXNew> CurrentSkinData() const;
    std::shared_ptr<SkinDataQXNew> NextSkinData() const;
    std::shared_ptr<engine::AudioClip> GetSound(int level) const;

    // Adds the amount and levels up while it covers the requirement, below the top level; each
    // new level takes its row's damage and maximum health. A level without a row stops the gain
    // with an error, the experience kept. Saves.
    void AddExp(const BigMoneyNew& amount);
    // Writes the four keys and flushes the store.
    void Save();
    // Deletes the four keys and forgets the kept amounts, so nothing is written back.
    void ResetProgress();

private:
    std::shared_ptr<LevelDataQXNew> FirstRow() const;
    static const BigMoneyNew& Kept(std::optional<BigMoneyNew>& kept, const char* key,
                                   const BigMoneyNew& fallback);

    mutable std::optional<BigMoneyNew> _currentExp;
    mutable std::optional<BigMoneyNew> _currentDamage;
    mutable std::optional<BigMoneyNew> _currentMaxHealth;
};
