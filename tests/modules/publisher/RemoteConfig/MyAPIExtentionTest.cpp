/*
 * Checks that CheckCorrect strips carriage returns, keeps line feeds, and turns empty input into
 * empty text.
 */
#include <gtest/gtest.h>

#include "modules/publisher/RemoteConfig/MyAPIExtention.h"

namespace Publisher {
namespace {

TEST(MyAPIExtentionTest, CheckCorrectDropsCarriageReturnsOnly) {
    EXPECT_EQ(MyAPIExtention::CheckCorrect("{\r\n\"a\":1\r\n}"), "{\n\"a\":1\n}");
    EXPECT_EQ(MyAPIExtention::CheckCorrect({}), "");
}

}  // namespace
}  // namespace Publisher
