/*
 * Checks the attribution log: revenue reported before Start is held in memory and written after
 * it, and a repeated Start changes nothing.
 */
#include <gtest/gtest.h>

#include "engine/services/LocalAttribution.h"
#include "tests/support/DataFolderFixture.h"

namespace engine {
namespace {

class LocalAttributionTest : public testing::DataFolderFixture {
protected:
    LocalAttribution attribution{dataFolder};
    AdRevenueReport report{"local_mediation", 0.5, "USD", "TestNet", "aoa-unit", "first_open"};
};

TEST_F(LocalAttributionTest, ReportsBeforeStartAreWrittenOnceItStarts) {
    // Held back, since the file stays empty until Start. The start line is then written first,
    // this report second and the one sent after Start third.
    attribution.TrackAdRevenue(report);
    EXPECT_TRUE(ReadLines(LocalAttribution::FileName).empty());
    attribution.Start("secret-token", AttributionEnvironment::Production);
    attribution.TrackAdRevenue(report);
    const std::string revenueLine =
        R"({"adRevenue":{"source":"local_mediation","revenue":0.5,"currency":"USD","network":"TestNet",)"
        R"("adUnit":"aoa-unit","placement":"first_open"}})";
    EXPECT_EQ(
        ReadLines(LocalAttribution::FileName),
        (std::vector<std::string>{R"({"start":{"environment":"production"}})", revenueLine, revenueLine}));
}

TEST_F(LocalAttributionTest, StartsOnceAndNeverWritesTheToken) {
    attribution.Start("secret-token", AttributionEnvironment::Sandbox);
    // Ignored as a whole: no second line appears and the environment stays sandbox.
    attribution.Start("secret-token", AttributionEnvironment::Production);
    auto lines = ReadLines(LocalAttribution::FileName);
    // Comparing the complete file also proves that the token appears nowhere in it.
    EXPECT_EQ(lines, (std::vector<std::string>{R"({"start":{"environment":"sandbox"}})"}));
}

}  // namespace
}  // namespace engine
