/*
 * Tests weapon crafting and the choice of the weapon in use. Crafting adds up the needed amounts,
 * then either takes all of them and marks the weapon as owned or leaves every amount as it was.
 * The weapon in use is worked out from the unlock flags alone, so no choice has to be saved first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "game/core/Datas/ListWeaponDataNew.h"

namespace {

// Makes a countable item, since with an unlimited one the amounts after crafting would prove
// nothing.
std::shared_ptr<ItemDataQXNew> Material(std::string id, int count) {
    auto item = std::make_shared<ItemDataQXNew>();
    item->ID = std::move(id);
    item->InfinityQuantity = false;
    item->SetQuantity(count);
    return item;
}

class WeaponDataTest : public ::testing::Test {
protected:
    WeaponDataTest() {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
    }
};

TEST_F(WeaponDataTest, CraftingConsumesAllMaterialsOrNone) {
    struct Entry {
        const char* item;  // null: no item
        int quantity;
    };
    struct Case {
        const char* name;
        int wood, iron;  // held before
        std::vector<Entry> materials;
        bool crafted;
        int woodAfter, ironAfter;
        bool warns;
    };
    // Entries for one item are added up: wood listed twice at 2 needs 4, so 3 is refused although
    // each entry alone would pass. A negative amount or a missing item makes the whole recipe
    // invalid, with a warning, and the valid entries take nothing either.
    const Case cases[] = {
        {"no materials", 0, 0, {}, true, 0, 0, false},
        {"enough", 3, 1, {{"wood", 2}, {"iron", 1}}, true, 1, 0, false},
        {"exactly enough", 2, 1, {{"wood", 2}, {"iron", 1}}, true, 0, 0, false},
        {"one short", 2, 0, {{"wood", 2}, {"iron", 1}}, false, 2, 0, false},
        {"listed twice: both amounts needed", 3, 0, {{"wood", 2}, {"wood", 2}}, false, 3, 0, false},
        {"listed twice and enough", 4, 0, {{"wood", 2}, {"wood", 2}}, true, 0, 0, false},
        {"negative amount", 3, 0, {{"wood", 2}, {"iron", -1}}, false, 3, 0, true},
        {"entry without an item", 3, 0, {{"wood", 1}, {nullptr, 1}}, false, 3, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a new sword under the same ID, so only saved data could carry over from
        // the case before.
        engine::Prefs::DeleteAll();
        auto wood = Material("wood", c.wood);
        auto iron = Material("iron", c.iron);
        WeaponDataNew sword;
        sword.ID = "sword";
        for (const Entry& entry : c.materials) {
            std::shared_ptr<ItemDataQXNew> item;
            if (entry.item) item = std::string(entry.item) == "wood" ? wood : iron;
            sword.RequireMaterials.push_back({item, entry.quantity});
        }
        engine::LogCapture log;
        // CanOwn is asked first because TryOwn uses up the materials: after "exactly enough" there
        // is no wood or iron left to count.
        EXPECT_EQ(sword.CanOwn(), c.crafted);
        EXPECT_EQ(sword.TryOwn(), c.crafted);
        EXPECT_EQ(sword.IsOwned(), c.crafted);
        EXPECT_EQ(wood->Quantity(), c.woodAfter);
        EXPECT_EQ(iron->Quantity(), c.ironAfter);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "Weapon 'sword'"), c.warns);
    }
}

TEST_F(WeaponDataTest, TheWeaponInUseIsTheLastUnlockedAfterTheFirst) {
    struct Case {
        std::vector<bool> unlocked;
        int inUse;  // -1: none
    };
    // The last unlocked weapon wins, so {false, true, true} gives 2. With none unlocked the first
    // is used although its own flag is false; only an empty list gives none.
    const Case cases[] = {
        {{}, -1},
        {{false}, 0},
        {{false, false, false}, 0},
        {{false, true, false}, 1},
        {{false, true, true}, 2},
        {{true, false, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.unlocked));
        ListWeaponDataNew weapons;
        for (size_t i = 0; i < c.unlocked.size(); ++i) {
            auto weapon = std::make_shared<WeaponDataNew>();
            weapon->ID = "w" + std::to_string(i);
            weapon->DefaultUnlocked = c.unlocked[i];
            weapons.Datas.push_back(weapon);
        }
        EXPECT_EQ(weapons.UsingWeapon(), c.inUse < 0 ? nullptr : weapons.Datas[c.inUse]);
    }
}

}  // namespace
