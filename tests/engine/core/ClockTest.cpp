/*
 * Checks that a date given to the manual clock moves on with the engine's steps, and that local
 * times follow the suite's zone or a fixed offset. The tests set the clock and then read it back
 * through DateTime's static calls. The offset test sets the offset before the date, so that the
 * local date is converted with it.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// The suite's zone is Europe/Berlin: +1 h in winter, +2 h in summer.
class ManualClockDateTest : public testing::EngineFixture {
protected:
    ManualClock& clock = *engine.Manual();
};

TEST_F(ManualClockDateTest, DateIsSetAndMovesOnWithTheClock) {
    clock.SetDate(DateTime(2026, 3, 4, 22, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 3, 4, 22, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    // Ninety steps of one second take 22:00:00 to 22:01:30.
    Step(90, 1.0);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 3, 4, 22, 1, 30));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 4, 23, 1, 30)) << "Berlin's winter time";
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);

    clock.SetDate(DateTime(2026, 7, 1, 12, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 7, 1, 10, 0, 0)) << "a local date, in summer time";
    Step(3600, 1.0);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 7, 1, 13, 0, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 7, 1));
}

TEST_F(ManualClockDateTest, FixedOffsetIsTheZoneOfEveryLocalConversion) {
    clock.SetUtcOffset(-TimeSpan::FromSeconds(3.5 * 3600));
    // January and July would differ by an hour if daylight saving still applied; with the fixed
    // offset 08:00 local is 11:30 UTC in both.
    for (DateTime local : {DateTime(2026, 1, 15, 8, 0, 0, DateTimeKind::Local),
                           DateTime(2026, 7, 15, 8, 0, 0, DateTimeKind::Local)}) {
        clock.SetDate(local);
        EXPECT_EQ(DateTime::UtcNow(), local.AddSeconds(3.5 * 3600)) << local.ToIsoString();
        EXPECT_EQ(DateTime::Now(), local) << local.ToIsoString();
        EXPECT_EQ(DateTime::UtcNow().ToLocalTime(), local) << local.ToIsoString();
        EXPECT_EQ(DateTime::LocalOffsetAt(DateTime::UtcNow()).TotalSeconds(), -3.5 * 3600);
        // The binary form holds UTC ticks for a local date, so writing and reading must both apply
        // the fixed offset for the hour to survive.
        DateTime saved = DateTime::FromBinary(DateTime::Now().ToBinary());
        EXPECT_EQ(saved, local) << "a saved local date reads back in the same zone";
        EXPECT_EQ(saved.Kind(), DateTimeKind::Local);
    }
}

}  // namespace
}  // namespace engine
