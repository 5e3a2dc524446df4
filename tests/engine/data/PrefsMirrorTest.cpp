/*
 * Drives the in-memory key and value table through its public calls, compares it with a standard
 * map, and covers the empty key and the empty table.
 */
#include "engine/data/PrefsMirror.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

// Random sets, overwrites and erases (the table grows, runs of neighbours shift back, the key
// text is compacted), checked against a plain map along the way.
TEST(PrefsMirrorTest, AgreesWithAPlainMapThroughGrowthAndErasure) {
    PrefsMirror mirror;
    std::unordered_map<std::string, PrefValue> expected;
    // The fixed seed replays the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(3);
    // A failed ASSERT leaves only this lambda, so the rounds go on after it.
    auto check = [&] {
        ASSERT_EQ(mirror.Size(), expected.size());
        for (const auto& [key, value] : expected) {
            const PrefValue* found = mirror.Find(key);
            ASSERT_NE(found, nullptr) << key;
            EXPECT_EQ(*found, value) << key;
        }
    };
    for (int round = 0; round < 3000; ++round) {
        // There are 1400 possible keys for 3000 rounds, so keys recur, and overwrites and erases
        // do hit existing entries.
        std::string key =
            (round % 2 ? "FEATURE_UNLOCKED_" : "item_quantity_") + std::to_string(random() % 700);
        switch (random() % 4) {
            case 0:
                EXPECT_EQ(mirror.Erase(key), expected.erase(key) == 1) << key;
                break;
            case 1:
                mirror.Set(key, key + " text");
                expected[key] = key + " text";
                break;
            default:
                mirror.Set(key, round);
                expected[key] = round;
        }
        if (round % 500 == 0) check();
    }
    check();
    for (int i = 0; i < 700; ++i)
        EXPECT_EQ(mirror.Find("absent_" + std::to_string(i)), nullptr);
}

TEST(PrefsMirrorTest, EmptyKeysAndEmptyTables) {
    PrefsMirror mirror;
    EXPECT_EQ(mirror.Find(""), nullptr);
    EXPECT_FALSE(mirror.Erase("x"));
    // The empty string is a key like any other: absent until set, then found.
    mirror.Set("", 1.5f);
    ASSERT_NE(mirror.Find(""), nullptr);
    EXPECT_EQ(std::get<float>(*mirror.Find("")), 1.5f);
    mirror.Clear();
    EXPECT_EQ(mirror.Find(""), nullptr);
    EXPECT_EQ(mirror.Size(), 0u);
}

}  // namespace
}  // namespace engine
