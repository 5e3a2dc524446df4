/*
 * Converts between calendar fields, tick counts and a packed 64-bit form. Ticks count from
 * 0001-01-01; date getters turn them into a day number and then a civil date, while time getters
 * use the remainder within the day. Zone conversions go through Unix seconds, because the C
 * library's zone rules are asked in that unit. Local values are packed as UTC, so they keep their
 * instant when read back under another zone.
 */
#include "modules/zem/Common/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace ZemExtension {

namespace {

// Ticks from 0001-01-01 to 1970-01-01, which is 719162 days.
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr uint64_t LocalMask = 0x8000'0000'0000'0000ull;
// 2^62, one more than TicksMask; negative UTC ticks are stored by wrapping around it.
constexpr int64_t TicksCeiling = 0x4000'0000'0000'0000ll;

// Days from 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day falls at the end and January and February belong
    // to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days, and 719468 is the day number of 1970-01-01 counted from
    // 0000-03-01. That date gives era 4 and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

// Inverse of DaysFromCivil. Day 0 becomes z = 719468, era 4, yoe 369, doy 306 and mp 10, which is
// January 1; the year gains 1 for January and February, giving 1970.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Rounds toward negative infinity where plain division rounds toward zero: -1 by 10 gives -1, not
// 0. Moments before the epoch thus fall in the day or second that contains them.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

Civil DateOf(int64_t ticks) {
    return CivilFromDays(FloorDiv(ticks, DateTime::TicksPerDay) + DaysFromCivil(1, 1, 1));
}

// Flooring the day keeps the remainder non-negative, even for negative ticks.
int64_t SecondOfDay(int64_t ticks) {
    return (ticks - FloorDiv(ticks, DateTime::TicksPerDay) * DateTime::TicksPerDay) /
           DateTime::TicksPerSecond;
}

// Seconds east of UTC in the device's zone at the UTC second utcSeconds (Unix).
long OffsetAtUtc(int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

// The zone offset that applies to a local wall-clock second (Unix-style count).
long OffsetAtLocal(int64_t localSeconds) {
    // The offset at the guessed UTC moment, refined once for moments near a change.
    long offset = OffsetAtUtc(localSeconds);
    offset = OffsetAtUtc(localSeconds - offset);
    return offset;
}

}  // namespace

// Fields are summed without a range check, so hour 24 gives midnight of the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks((DaysFromCivil(year, month, day) - DaysFromCivil(1, 1, 1)) * TicksPerDay +
            (hour * 3600ll + minute * 60ll + second) * TicksPerSecond),
      kind(kind) {}

DateTime DateTime::UtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const int64_t units =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>>(since)
            .count();
    return DateTime(UnixEpochTicks + units, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

int DateTime::Year() const {
    return DateOf(ticks).year;
}
int DateTime::Month() const {
    return DateOf(ticks).month;
}
int DateTime::Day() const {
    return DateOf(ticks).day;
}
int DateTime::Hour() const {
    return static_cast<int>(SecondOfDay(ticks) / 3600);
}
int DateTime::Minute() const {
    return static_cast<int>(SecondOfDay(ticks) / 60 % 60);
}
int DateTime::Second() const {
    return static_cast<int>(SecondOfDay(ticks) % 60);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(ticks + static_cast<int64_t>(std::llround(seconds * TicksPerSecond)), kind);
}

// Subtracts raw ticks and ignores kind; both dates should be of the same kind, or the zone offset
// enters the result.
double DateTime::SecondsSince(const DateTime& other) const {
    return static_cast<double>(ticks - other.ticks) / TicksPerSecond;
}

DateTime DateTime::ToUniversalTime() const {
    // Any kind other than Utc is read as local time; ToLocalTime likewise reads any kind other
    // than Local as UTC.
    if (kind == DateTimeKind::Utc) return *this;
    const int64_t localSeconds = FloorDiv(ticks - UnixEpochTicks, TicksPerSecond);
    return DateTime(ticks - OffsetAtLocal(localSeconds) * TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    const int64_t utcSeconds = FloorDiv(ticks - UnixEpochTicks, TicksPerSecond);
    return DateTime(ticks + OffsetAtUtc(utcSeconds) * TicksPerSecond, DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
    // For these kinds the ticks stay as they are and the kind goes into the top two bits.
    if (kind != DateTimeKind::Local)
        return static_cast<int64_t>(static_cast<uint64_t>(ticks) | (static_cast<uint64_t>(kind) << 62));
    int64_t utc = ToUniversalTime().ticks;
    // A zone east of UTC can push an early local time below tick 0. Adding 2^62 keeps the top bits
    // free: -1 is stored as 0x3FFFFFFFFFFFFFFF.
    if (utc < 0) utc += TicksCeiling;
    return static_cast<int64_t>(static_cast<uint64_t>(utc) | LocalMask);
}

DateTime DateTime::FromBinary(int64_t data) {
    const uint64_t bits = static_cast<uint64_t>(data);
    if (bits & LocalMask) {
        int64_t utc = static_cast<int64_t>(bits & TicksMask);
        // Values within one day of the ceiling are the wrapped negatives from ToBinary, so
        // 0x3FFFFFFFFFFFFFFF becomes -1 again.
        if (utc > TicksCeiling - TicksPerDay) utc -= TicksCeiling;
        return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    }
    return DateTime(static_cast<int64_t>(bits & TicksMask), static_cast<DateTimeKind>(bits >> 62));
}

}  // namespace ZemExtension
