/*
 * Checks how a level table turns gained experience into levels and stats, and how that progress is
 * saved. AddExp subtracts the need of the current level's row as long as the experience covers it,
 * moves up a level each time and takes over the new row's damage. Values are read from the store
 * once, then kept in the table object and written through by the setters, so a test that writes
 * keys directly must do it before the first read or use a fresh table.
 */
#include "game/core/Datas/ListLevelDataQXNew.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "game/core/GamePlay/ConvertNumber.h"
#include "game/core/Managers/AppRemoteDatasQXNew.h"
#include "tests/game/core/GamePlay/BigMoneyPrinting.h"
#include "tests/support/EngineFixture.h"

namespace {

class ListLevelDataTest : public engine::testing::EngineFixture {
protected:
    ListLevelDataTest() {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        // The table's required experience depends on this component's switch; it is off here so
        // that the needs in the rows apply as authored.
        remote = &engine::GameObject::Create("Remote")->AddComponent<AppRemoteDatasQXNew>();
        remote->PlayerExpDecrease = false;
    }

    // Level n needs n × 100 and gives damage n × 10 and health n × 1K.
    void AddRow(int level) {
        auto row = std::make_shared<LevelDataQXNew>();
        row->level = level;
        row->requiredExp = std::to_string(level * 100);
        row->damage = std::to_string(level * 10);
        // The K text is one unit step up: level 1 gives 1K, which equals BigMoneyNew(1, 1).
        row->maxHealth = std::to_string(level) + "K";
        table.Datas.push_back(row);
    }

    static double Amount(const BigMoneyNew& value) { return MoneyNew::ConvertNumber::ToDouble(value); }

    ListLevelDataQXNew table;
    AppRemoteDatasQXNew* remote = nullptr;
};

TEST_F(ListLevelDataTest, RequiredExperienceIsReducedByLevelBandWhileTheRemoteSwitchIsOn) {
    struct Case {
        int level;
        bool decrease;
        double required;  // of an authored 100
    };
    // With the switch on, an authored 100 becomes 56 up to level 5, 60 from 6 to 16, and 70 at 17
    // and 20; the cases 5, 6, 16 and 17 stand on the band edges.
    const Case cases[] = {{1, true, 56},   {3, true, 56},    {5, true, 56},   {6, true, 60},
                          {10, true, 60},  {16, true, 60},   {17, true, 70},  {20, true, 70},
                          {3, false, 100}, {10, false, 100}, {20, false, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.decrease ? " reduced" : " as authored"));
        table.Datas.clear();
        auto row = std::make_shared<LevelDataQXNew>();
        row->level = c.level;
        row->requiredExp = "100";
        table.Datas.push_back(row);
        remote->PlayerExpDecrease = c.decrease;
        EXPECT_DOUBLE_EQ(Amount(table.GetRequiredExp(c.level)), c.required);
    }
    EXPECT_TRUE(table.GetRequiredExp(99).IsZero()) << "a level without a row";
}

TEST_F(ListLevelDataTest, SavedValuesReadOnceWithDefaultsAndEverySetterSavesAtOnce) {
    for (int level = 1; level <= 3; ++level)
        AddRow(level);
    EXPECT_EQ(table.CurrentLevel(), 1);
    EXPECT_TRUE(table.CurrentExp().IsZero());
    EXPECT_EQ(table.CurrentDamage(), BigMoneyNew(10)) << "the first row's";
    EXPECT_EQ(table.CurrentMaxHealth(), BigMoneyNew(1, 1));

    // Kept from the first read: the store is not read again.
    BigMoneyNew(77).Save(ListLevelDataQXNew::keyCurrentDamage);
    EXPECT_EQ(table.CurrentDamage(), BigMoneyNew(10));

    table.SetCurrentExp(BigMoneyNew(5));
    EXPECT_EQ(engine::Prefs::GetString("player_exp"), "5|0");
    table.SetCurrentMaxHealth(BigMoneyNew(2.5, 1));
    EXPECT_EQ(engine::Prefs::GetString("player_maxhealth"), "2.5|1");

    // A fresh object is needed, because table has already kept its damage and would not read the
    // broken text.
    ListLevelDataQXNew damaged;
    damaged.Datas = table.Datas;
    engine::Prefs::SetString("player_damage", "lots");
    EXPECT_EQ(damaged.CurrentDamage(), BigMoneyNew(10)) << "a damaged text reads as the first row's";
}

TEST_F(ListLevelDataTest, TheGainLoopLevelsUpWhileTheExperienceCoversTheNeed) {
    struct Case {
        const char* name;
        std::vector<int> rows;
        int level;  // saved before
        double exp;
        double amount;
        int levelAfter;
        double expAfter;
        double damageAfter;  // 10 when never set
        bool error;
    };
    // Two levels at once: 50 + 260 = 310, less 100 and then 200 leaves 10, short of the 300 for
    // level 3. At the top, 5000 less 200 leaves 4800, which stays unspent. With no row for level
    // 2, arriving there keeps damage 10, and starting there spends nothing; either logs one error.
    const Case cases[] = {
        {"short of the need", {1, 2, 3}, 1, 0, 99, 1, 99, 10, false},
        {"exactly the need", {1, 2, 3}, 1, 0, 100, 2, 0, 20, false},
        {"two levels at once", {1, 2, 3, 4}, 1, 50, 260, 3, 10, 30, false},
        {"never past the top level", {1, 2, 3}, 2, 0, 5000, 3, 4800, 30, false},
        {"a new level without a row keeps the stats", {1, 3}, 1, 0, 100, 2, 0, 10, true},
        {"a level without a row stops, experience kept", {1, 3}, 2, 0, 5000, 2, 5000, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        // Comes before the level is written, since it deletes player_level as well as forgetting
        // the kept values; the next read then picks up the case's level.
        table.ResetProgress();
        table.Datas.clear();
        for (int level : c.rows)
            AddRow(level);
        engine::Prefs::SetInt("player_level", c.level);
        table.SetCurrentExp(BigMoneyNew(c.exp));
        engine::LogCapture log;

        table.AddExp(BigMoneyNew(c.amount));
        EXPECT_EQ(table.CurrentLevel(), c.levelAfter);
        EXPECT_DOUBLE_EQ(Amount(table.CurrentExp()), c.expAfter);
        EXPECT_DOUBLE_EQ(Amount(table.CurrentDamage()), c.damageAfter);
        EXPECT_EQ(engine::Prefs::GetInt("player_level"), c.levelAfter);
        // Loaded into a separate value, so the store itself is compared with the kept experience.
        BigMoneyNew savedExp;
        EXPECT_EQ(savedExp.Load("player_exp"), true);
        EXPECT_EQ(savedExp, table.CurrentExp());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.error ? 1 : 0);
    }
}

TEST_F(ListLevelDataTest, ResetProgressForgetsTheKeptValuesSoNothingIsWrittenBack) {
    for (int level = 1; level <= 3; ++level)
        AddRow(level);
    table.AddExp(BigMoneyNew(350));  // level 3, 50 left over, damage 30
    ASSERT_EQ(table.CurrentLevel(), 3);

    table.ResetProgress();
    for (const char* key : {"player_level", "player_exp", "player_damage", "player_maxhealth"})
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
    // Had the reset left the old values in the object, this would write damage 30 back to the
    // store.
    table.Save();
    EXPECT_EQ(table.CurrentLevel(), 1);
    EXPECT_TRUE(table.CurrentExp().IsZero());
    EXPECT_EQ(table.CurrentDamage(), BigMoneyNew(10));
    EXPECT_EQ(engine::Prefs::GetString("player_damage"), "10|0");
}

}  // namespace
