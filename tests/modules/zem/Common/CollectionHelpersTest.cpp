/*
 * Checks small value helpers for lists, queues, strings, numbers and dates by calling them
 * directly, with no engine set up. List helpers work on the caller's vector, so the tests look at
 * both the returned value and what stays in the vector. Random draws are judged by properties that
 * hold for every seed, such as the number of distinct values or the sorted contents. Text, angle,
 * size and date helpers are compared with fixed results chosen at their boundaries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "modules/zem/Common/DateTimeExtension.h"
#include "modules/zem/Common/ListExtension.h"
#include "modules/zem/Common/NumberExtension.h"
#include "modules/zem/Common/QueueExtension.h"
#include "modules/zem/Common/StringExtension.h"

namespace ZemExtension {
namespace {

using namespace ListExtension;

TEST(ListExtensionTest, EmptyListsGiveTheDefaultAndStayEmpty) {
    std::vector<int> empty;
    // Captureless lambdas convert to plain function pointers, so helpers with different extra
    // parameters fit one signature and can share one loop.
    std::vector<int (*)(std::vector<int>&)> pops = {
        [](std::vector<int>& l) { return PopRandomElement(l); },
        [](std::vector<int>& l) { return PopFirstElement(l); },
        [](std::vector<int>& l) { return PopLastElement(l); },
        [](std::vector<int>& l) { return RandomElement(l); },
        [](std::vector<int>& l) { return FirstElement(l); },
        [](std::vector<int>& l) { return LastElement(l); },
        [](std::vector<int>& l) { return GetElementClamp(l, 2); },
        [](std::vector<int>& l) { return Remove(l, [](int) { return true; }); },
    };
    for (auto pop : pops) {
        EXPECT_EQ(pop(empty), 0);
        // The same vector goes through all the calls, so a helper that added an element would fail
        // here and also disturb the calls after it.
        EXPECT_TRUE(empty.empty());
    }
    EXPECT_EQ(LastIndex(empty), -1);
    // An empty list gives 0 here but -1 from LastIndex. That 0 is not a valid index, so a caller
    // has to test for emptiness before using it.
    EXPECT_EQ(RandomIndex(empty), 0);
    EXPECT_TRUE(RandomElements(empty, 3, true).empty());
}

TEST(ListExtensionTest, ClampedAccessAndPops) {
    std::vector<int> list{10, 20, 30};
    EXPECT_EQ(GetElementClamp(list, -3), 10);
    EXPECT_EQ(GetElementClamp(list, 99), 30);
    EXPECT_EQ(PopFirstElement(list), 10);
    EXPECT_EQ(PopLastElement(list), 30);
    EXPECT_EQ(list, (std::vector<int>{20}));
    std::vector<int> more{1, 2, 3, 2};
    // Takes out the first match and leaves later ones: {1, 2, 3, 2} loses the 2 at index 1 and
    // keeps the one at the end.
    EXPECT_EQ(Remove(more, [](int v) { return v == 2; }), 2);
    EXPECT_EQ(more, (std::vector<int>{1, 3, 2}));
}

TEST(ListExtensionTest, RandomDrawsRespectRepeatRules) {
    engine::Random::InitState(7);
    const std::vector<int> list{1, 2, 3};
    for (int round = 0; round < 20; ++round) {
        // Without repeats the request is capped by the source, so asking for 5 of 3 elements gives
        // 3.
        const std::vector<int> unique = RandomElements(list, 5, false);
        EXPECT_EQ(std::set<int>(unique.begin(), unique.end()).size(), 3u);
        EXPECT_EQ(unique.size(), 3u);
        const std::vector<int> repeated = RandomElements(list, 5, true);
        // This has to be an ASSERT, because the next check forms begin() + 3 and needs that many
        // elements.
        ASSERT_EQ(repeated.size(), 5u);
        // Repeats start after the source has been used up once: among 5 draws from 3 elements, the
        // first 3 are all different.
        EXPECT_EQ(std::set<int>(repeated.begin(), repeated.begin() + 3).size(), 3u);
        // The order is random, so sorting the result and comparing it with the source proves that
        // nothing was lost, added or changed.
        std::vector<int> mixed = Mix(list);
        std::sort(mixed.begin(), mixed.end());
        EXPECT_EQ(mixed, list);
    }
}

TEST(ListExtensionTest, ConversionsKeepOrder) {
    const std::vector<int> list{1, 2, 3};
    EXPECT_EQ(ReverseList(list), (std::vector<int>{3, 2, 1}));
    std::vector<int> walked;
    for (int v : ReverseEnumerable(list))
        walked.push_back(v);
    EXPECT_EQ(walked, (std::vector<int>{3, 2, 1}));
    std::deque<int> queue = ToQueue(list);
    std::deque<int> extra{4, 5};
    // Moves the elements rather than copying them: extra ends up empty and its 4 and 5 follow 1,
    // 2, 3.
    QueueExtension::AddRange(queue, extra);
    EXPECT_TRUE(extra.empty());
    EXPECT_EQ(ValueList(queue), (std::vector<int>{1, 2, 3, 4, 5}));
    const std::map<std::string, int> dict{{"a", 1}, {"b", 2}};
    EXPECT_EQ(ValueList(dict), (std::vector<int>{1, 2}));
    EXPECT_EQ(KeyHashset(dict).count("b"), 1u);
}

TEST(TextHelpersTest, PaddingAndClockTexts) {
    struct Case {
        std::string actual;
        std::string expected;
    };
    // The filler is repeated once per missing character, whatever its own length: "7" is 2 short
    // of 3, so "ab" goes in twice and the text ends up longer than 3. Minutes do not wrap into
    // hours, as 7507 = 125 * 60 + 7 shows, and fractions of a second are cut off, not rounded.
    const Case cases[] = {
        {StringExtension::FillBefore("7", "0", 2), "07"},
        {StringExtension::FillBefore("123", "0", 2), "123"},
        {StringExtension::FillBefore("7", "ab", 3), "abab7"},
        {StringExtension::FillAfter("7", "-", 3), "7--"},
        {StringExtension::Loop("x", 0), ""},
        {DateTimeExtension::GetMinuteFormat(59), "00:59"},
        {DateTimeExtension::GetMinuteFormat(7507), "125:07"},
        {DateTimeExtension::ToMinuteFormat(59.9f), "00:59"},
        {DateTimeExtension::GetHourFormat(3661), "01:01:01"},
        {DateTimeExtension::GetHourFormat(3661.7f), "01:01:01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(NumberHelpersTest, AnglesSizesAndRanges) {
    // The sign is that of the shorter turn from the first angle to the second: 350 to 10 is +20
    // across zero, and the way back is -20. A half turn, equally long both ways, counts as
    // positive.
    EXPECT_EQ(NumberExtension::CompareAngle(350, 10), 1);
    EXPECT_EQ(NumberExtension::CompareAngle(10, 350), -1);
    EXPECT_EQ(NumberExtension::CompareAngle(0, 180), 1);
    EXPECT_EQ(NumberExtension::CompareAngle(40, 40), 0);
    EXPECT_EQ(NumberExtension::GetMbSize(0), 0);
    EXPECT_EQ(NumberExtension::GetMbSize(1), 1);
    // Sizes round up to whole units of 1024 * 1024 = 1048576 bytes, so one byte more already gives
    // 2, while 0 stays 0.
    EXPECT_EQ(NumberExtension::GetMbSize(1048577), 2);
    EXPECT_TRUE(NumberExtension::InRange(1, 1, 2));
    EXPECT_FALSE(NumberExtension::InRange(2.01f, 1, 2));
}

TEST(DateHelpersTest, DayAfterComparesCalendarDaysOnly) {
    // Two minutes apart but across midnight counts, while the next pair, 22 hours apart within one
    // date, does not.
    EXPECT_TRUE(
        DateTimeExtension::IsDayAfter(DateTime(2026, 1, 1, 0, 1, 0), DateTime(2025, 12, 31, 23, 59, 0)));
    EXPECT_FALSE(
        DateTimeExtension::IsDayAfter(DateTime(2026, 1, 1, 23, 0, 0), DateTime(2026, 1, 1, 1, 0, 0)));
    EXPECT_FALSE(DateTimeExtension::IsDayAfter(DateTime(2025, 12, 31), DateTime(2026, 1, 1)));
    // The day number falls from 28 to 1 here, so comparing days without month and year would give
    // the wrong answer.
    EXPECT_TRUE(DateTimeExtension::IsDayAfter(DateTime(2026, 3, 1), DateTime(2026, 2, 28)));
}

}  // namespace
}  // namespace ZemExtension
