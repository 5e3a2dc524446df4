/*
 * Keeps the player's progress against the level table and turns gained experience into levels.
 * AddExp starts from the stored level and the kept experience, pays each requirement given by
 * GetRequiredExp, stores each new level with its row's damage and health, and ends with Save. The
 * amounts are read through Kept, which fills an optional from the store on first access.
 * ResetProgress therefore has to clear the optionals as well as the keys, or the next Save would
 * write the old amounts back.
 */
#include "game/core/Datas/ListLevelDataQXNew.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "game/core/Managers/AppRemoteDatasQXNew.h"

int ListLevelDataQXNew::CurrentLevel() const {
    return engine::Prefs::GetInt(keyCurrentLevel, 1);
}

const BigMoneyNew& ListLevelDataQXNew::Kept(std::optional<BigMoneyNew>& kept, const char* key,
                                            const BigMoneyNew& fallback) {
    // A fallback is kept just like a loaded amount, so the store is not tried again until a reset.
    // Callers pass temporaries as the fallback, which is why the reference returned is to the kept
    // copy; a reset invalidates it.
    if (!kept) {
        BigMoneyNew saved;
        kept = saved.Load(key) ? saved : fallback;
    }
    return *kept;
}

const BigMoneyNew& ListLevelDataQXNew::CurrentExp() const {
    return Kept(_currentExp, keyCurrentExp, BigMoneyNew());
}

void ListLevelDataQXNew::SetCurrentExp(const BigMoneyNew& value) {
    _currentExp = value;
    value.Save(keyCurrentExp);
}

const BigMoneyNew& ListLevelDataQXNew::CurrentDamage() const {
    const std::shared_ptr<LevelDataQXNew> first = FirstRow();
    // The fallback is worked out before Kept runs, so the first row's text is parsed on each read,
    // even when an amount is already kept.
    return Kept(_currentDamage, keyCurrentDamage, first ? first->damageBig() : BigMoneyNew());
}

void ListLevelDataQXNew::SetCurrentDamage(const BigMoneyNew& value) {
    _currentDamage = value;
    value.Save(keyCurrentDamage);
}

const BigMoneyNew& ListLevelDataQXNew::CurrentMaxHealth() const {
    const std::shared_ptr<LevelDataQXNew> first = FirstRow();
    return Kept(_currentMaxHealth, keyCurrentMaxHealth, first ? first->maxHealthBig() : BigMoneyNew());
}

void ListLevelDataQXNew::SetCurrentMaxHealth(const BigMoneyNew& value) {
    _currentMaxHealth = value;
    value.Save(keyCurrentMaxHealth);
}

std::shared_ptr<LevelDataQXNew> ListLevelDataQXNew::GetLevelData(int level) const {
    for (const auto& row : Datas) {
        if (row && row->level == level) return row;
    }
    return nullptr;
}

int ListLevelDataQXNew::MaxLevel() const {
    int maxLevel = 0;
    for (const auto& row : Datas) {
        if (row) maxLevel = std::max(maxLevel, row->level);
    }
    return maxLevel;
}

BigMoneyNew ListLevelDataQXNew::GetRequiredExp(int level) const {
    const std::shared_ptr<LevelDataQXNew> row = GetLevelData(level);
    if (!row) return BigMoneyNew();
    BigMoneyNew required = row->requiredExpBig();
    const AppRemoteDatasQXNew* remote = AppRemoteDatasQXNew::Ins();
    if (!remote || !remote->PlayerExpDecrease) return required;
    // Low levels take both cuts: 0.8 times 0.7 leaves 56%, so a requirement of 100 becomes 56.
    // Levels 6 to 16 would pay 60 and higher ones 70.
    if (level <= 5) {
        required.Multiply(0.8);
        required.Multiply(0.7);
    } else if (level <= 16) {
        required.Multiply(0.6);
    } else {
        required.Multiply(0.7);
    }
    return required;
}

std::shared_ptr<SkinDataQXNew> ListLevelDataQXNew::CurrentSkinData() const {
    const std::shared_ptr<LevelDataQXNew> row = GetLevelData(CurrentLevel());
    return row ? row->skinData : nullptr;
}

std::shared_ptr<SkinDataQXNew> ListLevelDataQXNew::NextSkinData() const {
    const std::shared_ptr<LevelDataQXNew> row = GetLevelData(CurrentLevel() + 1);
    return row ? row->skinData : nullptr;
}

std::shared_ptr<engine::AudioClip> ListLevelDataQXNew::GetSound(int level) const {
    const std::shared_ptr<LevelDataQXNew> row = GetLevelData(level);
    return row ? row->sound : nullptr;
}

void ListLevelDataQXNew::AddExp(const BigMoneyNew& amount) {
    BigMoneyNew exp = CurrentExp().AddBy(amount);
    int level = CurrentLevel();
    // MaxLevel is the highest level number, not the row count. With rows 1, 2 and 4, level 3 can
    // be entered, keeping level 2's damage and health, but the next pass finds no row for it and
    // stops.
    while (level < MaxLevel()) {
        if (!GetLevelData(level)) {
            engine::Log::Error(
                engine::Format("Level table '{0}' has no row for level {1}: the level cannot be left, "
                               "experience kept at {2}",
                               ID, level, exp.ToString()));
            break;
        }
        const BigMoneyNew required = GetRequiredExp(level);
        if (exp < required) break;
        // The surplus carries over: with requirements of 10 and then 20, a total of 35 gains two
        // levels and leaves 5 towards the next.
        exp.Subtract(required);
        engine::Prefs::SetInt(keyCurrentLevel, ++level);
        if (const std::shared_ptr<LevelDataQXNew> row = GetLevelData(level)) {
            SetCurrentDamage(row->damageBig());
            SetCurrentMaxHealth(row->maxHealthBig());
        }
    }
    // At the top level the loop does not run, so experience simply accumulates here.
    SetCurrentExp(exp);
    Save();
}

void ListLevelDataQXNew::Save() {
    // Reading through the getters loads what was not yet read, so defaults such as level 1 are
    // written to the store too.
    engine::Prefs::SetInt(keyCurrentLevel, CurrentLevel());
    CurrentExp().Save(keyCurrentExp);
    CurrentDamage().Save(keyCurrentDamage);
    CurrentMaxHealth().Save(keyCurrentMaxHealth);
    engine::Prefs::Save();
}

void ListLevelDataQXNew::ResetProgress() {
    for (const char* key : {keyCurrentLevel, keyCurrentExp, keyCurrentDamage, keyCurrentMaxHealth})
        engine::Prefs::DeleteKey(key);
    _currentExp.reset();
    _currentDamage.reset();
    _currentMaxHealth.reset();
}

std::shared_ptr<LevelDataQXNew> ListLevelDataQXNew::FirstRow() const {
    return Datas.empty() ? nullptr : Datas.front();
}
