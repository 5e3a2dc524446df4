#pragma once
// Calendar dates in ticks of 100 ns from midnight, 1 January of year 1 (proleptic Gregorian),
// with a kind saying whether the ticks are local, UTC or unspecified. The date now and the
// local zone come from the running engine's clock (by default the system's date and the C
// library's zone rules, TZ, which follow daylight saving); without an engine, from the system.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct TimeSpan {
    int64_t ticks = 0;

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr TimeSpan FromSeconds(double s) { return {static_cast<int64_t>(s * kTicksPerSecond)}; }
    static constexpr TimeSpan FromDays(double d) { return {static_cast<int64_t>(d * kTicksPerDay)}; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / (3600 * kTicksPerSecond) % 24); }
    int Minutes() const { return static_cast<int>(ticks / (60 * kTicksPerSecond) % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    constexpr TimeSpan operator-() const { return {-ticks}; }
};

class DateTime {
public:
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 31 Dec 9999, 23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks are clamped to [0, kMaxTicks].
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Month 1-12, day 1-31; out-of-range parts carry over.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UtcNow();
    static DateTime Now();    // local
    static DateTime Today();  // local midnight
    // The system's own date and zone rules, whatever clock the engine runs on.
    static DateTime SystemUtcNow();
    static TimeSpan SystemOffsetAt(DateTime utc);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    DateTime Date() const;  // midnight of the same day, same kind

    // Unspecified counts as local for ToUniversalTime and as UTC for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // The zone's offset from UTC at this moment (UTC and unspecified are read as UTC).
    static TimeSpan LocalOffsetAt(DateTime utc);

    DateTime Add(TimeSpan span) const { return DateTime(ticks_ + span.ticks, kind_); }
    DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
    DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }
    TimeSpan operator-(const DateTime& other) const { return {ticks_ - other.ticks_}; }
    double SecondsSince(const DateTime& other) const { return (*this - other).TotalSeconds(); }

    // The 64-bit form saved dates use: ticks in bits 0-61, the kind in bits 62-63; a local
    // time is stored as its UTC ticks (so its number is negative) and read back into the
    // device's current zone.
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t data);

    // Compares ticks only, as the kind is a label.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

    std::string ToIsoString() const;  // "2026-12-26T06:14:57"
    // The exact form ToIsoString writes, unspecified kind; nullopt for any other text or a
    // date that does not exist.
    static std::optional<DateTime> FromIsoString(std::string_view text);

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
