/*
 * Checks the analytics log, a file with one JSON object per line: its format, the dropping of
 * events before Start, and appending to an existing file.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/LocalAnalytics.h"
#include "tests/support/DataFolderFixture.h"

namespace engine {
namespace {

class LocalAnalyticsTest : public testing::DataFolderFixture {
protected:
    // Can use dataFolder here because the base fixture is constructed before this member.
    LocalAnalytics analytics{dataFolder};
};

TEST_F(LocalAnalyticsTest, WritesEachEventAsALineWithItsParametersInOrderAndTyped) {
    analytics.Start();
    analytics.SetUserProperty("sign_up_method", "local");
    analytics.LogEvent("login");
    // The type of each value decides its JSON form: the string is quoted, the integer is written
    // as 3 and the double keeps its fraction as 2.0.
    analytics.LogEvent("level_end", {{"zone", std::string("b2")}, {"level", int64_t{3}}, {"value", 2.0}});
    EXPECT_EQ(
        ReadLines(LocalAnalytics::FileName),
        (std::vector<std::string>{
            R"({"userProperty":"sign_up_method","value":"local"})", R"({"event":"login","parameters":{}})",
            R"({"event":"level_end","parameters":{"zone":"b2","level":3,"value":2.0}})"}));
}

TEST_F(LocalAnalyticsTest, DropsEventsSentBeforeStart) {
    LogCapture log;
    analytics.LogEvent("early");
    EXPECT_TRUE(ReadLines(LocalAnalytics::FileName).empty());
    // The warning names the dropped event, so the loss can be traced.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "early"));
}

TEST_F(LocalAnalyticsTest, AppendsToTheLinesOfEarlierRuns) {
    // Written before Start, so a Start that emptied the file would leave one line instead of two.
    WriteFile(LocalAnalytics::FileName, "{\"event\":\"old\",\"parameters\":{}}\n");
    analytics.Start();
    analytics.LogEvent("new");
    EXPECT_EQ(ReadLines(LocalAnalytics::FileName).size(), 2u);
}

}  // namespace
}  // namespace engine
