#pragma once
// A calendar date and time: 100-ns ticks from midnight of 1 January of year 1 (proleptic
// Gregorian) and a kind telling whether they count local wall-clock time, UTC or neither.
// Local conversions use the device's zone at that moment (daylight saving included).
#include <compare>
#include <cstdint>

namespace ZemExtension {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86400;

    // Midnight of 1 January of year 1, unspecified.
    DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks(ticks), kind(kind) {}
    // month 1-12, day 1-31, hour 0-23.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();  // local
    static DateTime UtcNow();

    int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    DateTime AddSeconds(double seconds) const;
    // Whole and fractional seconds from other to this.
    double SecondsSince(const DateTime& other) const;

    // Unspecified times count as local here, as UTC in ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Ticks in bits 0-61, kind in bits 62-63; local times as their UTC ticks, so negative.
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t data);

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks <=> b.ticks; }

private:
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace ZemExtension
