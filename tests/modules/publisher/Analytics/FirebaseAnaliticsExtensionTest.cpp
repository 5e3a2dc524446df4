/*
 * Checks by table that letters are lowered, digits and underscores kept, and each run of other
 * characters turned into one underscore, even at the end: "Level  --  Up!" gives "level_up_".
 */
#include <gtest/gtest.h>

#include "modules/publisher/Analytics/FirebaseAnaliticsExtension.h"

namespace Publisher {
namespace {

TEST(FirebaseAnaliticsExtensionTest, EventNamesBecomeLowerCaseWordsJoinedByOneUnderscore) {
    const std::pair<const char*, const char*> cases[] = {
        {"Open Shop Now", "open_shop_now"},
        {"Level  --  Up!", "level_up_"},
        {"already_clean_2", "already_clean_2"},
        {"Caf\xc3\xa9 Bar", "caf_bar"},  // bytes of a non-ASCII letter are one run
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(FirebaseAnaliticsExtension::ToFireBaseEvent(name), expected) << name;
}

}  // namespace
}  // namespace Publisher
