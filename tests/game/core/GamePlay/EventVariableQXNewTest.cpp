/*
 * Checks that a held value calls its subscribers on each write, equal values included, that an int
 * starts at 0, and that writes before a subscription are not replayed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GamePlay/EventVariableQXNew.h"

namespace {

TEST(EventVariableQXNewTest, EveryWriteIsAnnouncedAlsoWhenTheValueStaysTheSame) {
    EventVariableQXNew<int> jumps;
    EXPECT_EQ(jumps.Value(), 0);
    jumps.SetValue(3);  // nobody listens yet

    std::vector<int> heard;
    jumps.OnChangeValue.Subscribe([&](int value) { heard.push_back(value); });
    jumps.SetValue(1);
    jumps.SetValue(1);
    jumps.SetValue(0);
    EXPECT_EQ(heard, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(jumps.Value(), 0);
}

}  // namespace
