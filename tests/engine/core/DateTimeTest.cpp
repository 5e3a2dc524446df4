/*
 * Checks DateTime's calendar arithmetic, its conversions between local time and UTC, and its
 * binary and ISO text forms. No engine is set up here, so SetUp fixes the process's time zone
 * before each test, and the expected local hours depend on that. Most checks compare ticks or text
 * with fixed values or make a round trip; only the last test reads the running clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/core/DateTime.h"

namespace engine {
namespace {

// Local times follow Europe/Berlin: +1 h in winter, +2 h in summer.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "Europe/Berlin", 1);
        // Makes the C library take up the new TZ value instead of a zone it has already loaded.
        tzset();
    }
};

TEST_F(DateTimeTest, CalendarPartsAndTicks) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    DateTime d(2026, 12, 26, 6, 14, 57);
    EXPECT_EQ(d.Year(), 2026);
    EXPECT_EQ(d.Month(), 12);
    EXPECT_EQ(d.Day(), 26);
    EXPECT_EQ(d.ToIsoString(), "2026-12-26T06:14:57");
    // A tick is 100 ns, counted from the start of year 1: 719,162 days of 864,000,000,000 ticks
    // each lead up to 1970.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2024, 2, 29).AddDays(1).ToIsoString(), "2024-03-01T00:00:00");
    // The constructor rolls month 13 over into January, whereas FromIsoString rejects the same
    // month.
    EXPECT_EQ(DateTime(2026, 13, 1).ToIsoString(), "2027-01-01T00:00:00") << "months carry over";
}

TEST_F(DateTimeTest, LocalAndUtcFollowDaylightSaving) {
    struct Case {
        DateTime utc;
        int localHour;
    };
    // The last two cases are a minute apart, on either side of the spring change: 00:59 UTC is
    // 01:59 in Berlin and 01:00 UTC is 03:00, so local hour 2 never occurs that day.
    for (const Case& c : {Case{DateTime(2026, 1, 15, 12, 0, 0, DateTimeKind::Utc), 13},
                          Case{DateTime(2026, 7, 15, 12, 0, 0, DateTimeKind::Utc), 14},
                          Case{DateTime(2026, 3, 29, 0, 59, 0, DateTimeKind::Utc), 1},
                          Case{DateTime(2026, 3, 29, 1, 0, 0, DateTimeKind::Utc), 3}}) {
        DateTime local = c.utc.ToLocalTime();
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.Hour(), c.localHour) << c.utc.ToIsoString();
        EXPECT_EQ(local.ToUniversalTime().Ticks(), c.utc.Ticks()) << c.utc.ToIsoString();
    }
}

TEST_F(DateTimeTest, BinaryFormKeepsKindAndStoresLocalTimesAsUtc) {
    struct Case {
        DateTime date;
        bool negative;
    };
    // The first two cases lie close to the spring and autumn changes, at hours that occur once and
    // so convert back without doubt. The last is a local time whose UTC equivalent falls before
    // tick zero, as Berlin is ahead of UTC, and it must still come back unchanged.
    for (const Case& c :
         {Case{DateTime(2026, 3, 29, 3, 30, 0, DateTimeKind::Local), true},
          Case{DateTime(2026, 10, 25, 1, 30, 0, DateTimeKind::Local), true},
          Case{DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc), false}, Case{DateTime(1, 1, 1), false},
          Case{DateTime(1, 1, 1, 0, 0, 0, DateTimeKind::Local), true}}) {
        int64_t binary = c.date.ToBinary();
        EXPECT_EQ(binary < 0, c.negative) << c.date.ToIsoString();
        DateTime back = DateTime::FromBinary(binary);
        EXPECT_EQ(back.Ticks(), c.date.Ticks()) << c.date.ToIsoString();
        EXPECT_EQ(back.Kind(), c.date.Kind());
    }
    DateTime summer(2026, 7, 1, 14, 0, 0, DateTimeKind::Local);
    // The mask keeps the low 62 bits, which hold the ticks, and drops the two top bits, which hold
    // the kind.
    EXPECT_EQ(static_cast<uint64_t>(summer.ToBinary()) & 0x3FFFFFFFFFFFFFFFull,
              static_cast<uint64_t>(DateTime(2026, 7, 1, 12, 0, 0).Ticks()))
        << "the UTC ticks, two hours behind Berlin in summer";
}

TEST_F(DateTimeTest, IsoTextReadsBackOnlyInTheFormItIsWritten) {
    // The samples include a leap day and both ends of the range. The text carries no zone, so the
    // parsed kind is Unspecified.
    for (const char* text :
         {"2026-03-04T22:00:00", "2024-02-29T23:59:59", "0001-01-01T00:00:00", "9999-12-31T23:59:59"}) {
        std::optional<DateTime> date = DateTime::FromIsoString(text);
        ASSERT_TRUE(date) << text;
        EXPECT_EQ(date->ToIsoString(), text);
        EXPECT_EQ(date->Kind(), DateTimeKind::Unspecified);
    }
    // These fail by shape (a part missing, a space for the T, a zone suffix, digits shifted within
    // the right length), by range (29 February outside a leap year, hour 24, second 60) or by a
    // sign where a digit belongs.
    for (const char* text :
         {"", "2026-03-04", "2026-03-04 22:00:00", "2026-03-04T22:00", "2026-03-04T22:00:00Z",
          "2026-3-04T22:00:000", "2026-02-29T00:00:00", "2026-04-31T00:00:00", "2026-13-01T00:00:00",
          "2026-00-10T00:00:00", "2026-01-00T00:00:00", "2026-01-01T24:00:00", "2026-01-01T00:60:00",
          "2026-01-01T00:00:60", "0000-01-01T00:00:00", "+026-01-01T00:00:00", "2026-01-01T-1:00:00"}) {
        EXPECT_FALSE(DateTime::FromIsoString(text)) << text;
    }
}

TEST_F(DateTimeTest, NowIsLocalAndNearUtcNow) {
    DateTime now = DateTime::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    // Both sides are compared in UTC, with some leeway because the clock is read twice.
    double apart = (now.ToUniversalTime() - DateTime::UtcNow()).TotalSeconds();
    EXPECT_LT(std::abs(apart), 5.0);
    EXPECT_EQ(DateTime::Today().Hour(), 0);
}

}  // namespace
}  // namespace engine
