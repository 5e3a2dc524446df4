/*
 * Parses command lines into RunOptions and checks the optional date and UTC offset, each given
 * alone, together in either order of interest, or left out.
 */
#include "engine/app/RunOptions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RunOptionsTest, DateAndZoneOfAHeadlessRun) {
    struct Case {
        std::vector<std::string> args;
        std::optional<DateTime> date;
        std::optional<double> offsetHours;
    };
    // The sign covers the minutes too: -03:30 is -3.5 hours, or -12600 seconds. An offset of
    // +00:00 is present with the value 0, which differs from no offset.
    const Case cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{"--date", "2026-03-04T23:59:58"}, DateTime(2026, 3, 4, 23, 59, 58), std::nullopt},
        {{"--utc-offset", "+14:00"}, std::nullopt, 14},
        {{"--utc-offset", "-03:30", "--date", "2024-02-29T00:00:00"}, DateTime(2024, 2, 29), -3.5},
        {{"--utc-offset", "-12:00"}, std::nullopt, -12},
        {{"--utc-offset", "+00:00"}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<RunOptions> options = RunOptions::Parse(c.args, error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->date, c.date) << ::testing::PrintToString(c.args);
        // Stops the test on a mismatch, so the offset read below is known to exist.
        ASSERT_EQ(options->utcOffset.has_value(), c.offsetHours.has_value());
        if (c.offsetHours) {
            EXPECT_EQ(options->utcOffset->TotalSeconds(), *c.offsetHours * 3600);
        }
    }
}

}  // namespace
}  // namespace engine
