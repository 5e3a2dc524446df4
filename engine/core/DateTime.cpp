/*
 * Keeps a date as ticks since the start of year 1 plus a kind, and converts it to and from
 * calendar fields, local time, a packed 64-bit form and ISO text. The constructors clamp to the
 * valid range, so zone arithmetic is done on raw ticks and the object is built last. The current
 * time and zone offsets come from the running engine's clock, or from the system when there is no
 * engine.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
// Days from 1 January of year 1 to 1 January 1970.
constexpr int64_t kUnixEpochDays = 719'162;
constexpr int64_t kUnixEpochTicks = kUnixEpochDays * TimeSpan::kTicksPerDay;

// Days since 1970-01-01 of a civil date, and back (Howard Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years here start in March, so January and February belong to the year before and a leap day
    // falls last.
    y -= m <= 2;
    // Rounds down for negative years too, which plain division would not.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March: 1 April gives (153 * 1 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out first, so that dividing by 365 gives the right year even at its last
    // day.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March as 0, so 10 and 11 are January and February, which the next line moves
    // into the following year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int64_t UnixSecondsOf(int64_t ticks) {
    int64_t t = ticks - kUnixEpochTicks;
    // Rounds down before 1970 as well: one tick before the epoch is second -1, not 0.
    return t >= 0 ? t / kTicksPerSecond : -((-t + kTicksPerSecond - 1) / kTicksPerSecond);
}

// In the packed form the top two bits hold the kind and the low 62 the ticks; the top bit alone
// marks local time.
constexpr uint64_t kLocalMask = 0x8000000000000000ull;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr int64_t kTicksCeiling = 0x4000000000000000ll;

long OffsetSecondsAtUnix(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A moment the C library cannot convert is treated as having no offset.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

const Clock* EngineClock() {
    const Engine* engine = Engine::TryCurrent();
    return engine ? &engine->GetClock() : nullptr;
}

// Raw ticks, as UTC moments may fall before year 1 once a zone's offset is taken off.
int64_t OffsetTicksAtUtc(int64_t utcTicks) {
    const Clock* clock = EngineClock();
    // The constructor clamps, so a moment outside the range takes the offset of the nearest valid
    // date.
    DateTime utc(utcTicks, DateTimeKind::Utc);
    return (clock ? clock->UtcOffsetAt(utc) : DateTime::SystemOffsetAt(utc)).ticks;
}

// Two digits at text[at], at most max.
bool ReadTwoDigits(std::string_view text, size_t at, int max, int& out) {
    const char tens = text[at], ones = text[at + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return false;
    out = (tens - '0') * 10 + (ones - '0');
    return out <= max;
}

// Counts from the first of the month to the first of the next, so leap years need no special case.
int DaysInMonth(int year, int month) {
    return static_cast<int>(DaysFromCivil(month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1, 1) -
                            DaysFromCivil(year, month, 1));
}

int64_t LocalToUtcTicks(int64_t localTicks) {
    // The offset of a wall time: read it at that time taken as UTC, then once more at the
    // guess, which corrects it across a zone change.
    int64_t guess = localTicks - OffsetTicksAtUtc(localTicks);
    // Say the offset goes from +1 to +2 hours at 01:00 UTC. Local 01:30 first reads +2, giving a
    // guess of 23:30 the day before; there the offset is +1, so the result is 00:30.
    return localTicks - OffsetTicksAtUtc(guess);
}
}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : ticks_(std::clamp<int64_t>(ticks, 0, kMaxTicks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(0, kind) {
    // Counting in months lets an out-of-range month carry: month 13 of 2024 is 24300 months, which
    // is January 2025. Days, hours, minutes and seconds carry through the sums below.
    int64_t monthsFromZero = static_cast<int64_t>(year) * 12 + (month - 1);
    int64_t y = monthsFromZero / 12, m = monthsFromZero % 12 + 1;
    int64_t days = DaysFromCivil(y, m, 1) + (day - 1) + kUnixEpochDays;
    int64_t seconds =
        days * 86'400 + static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second;
    ticks_ = std::clamp<int64_t>(seconds * kTicksPerSecond, 0, kMaxTicks);
}

DateTime DateTime::UtcNow() {
    const Clock* clock = EngineClock();
    return clock ? clock->UtcNow() : SystemUtcNow();
}

DateTime DateTime::SystemUtcNow() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds.
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(ticks + kUnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::Today() {
    return Now().Date();
}

int DateTime::Year() const {
    int y, m, d;
    // Ticks are never negative after clamping, so the division rounds down to whole days.
    CivilFromDays(ticks_ / TimeSpan::kTicksPerDay - kUnixEpochDays, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks_ / TimeSpan::kTicksPerDay - kUnixEpochDays, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks_ / TimeSpan::kTicksPerDay - kUnixEpochDays, y, m, d);
    return d;
}

int DateTime::Hour() const {
    return static_cast<int>(ticks_ / (3600 * kTicksPerSecond) % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / (60 * kTicksPerSecond) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / kTicksPerSecond % 60);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_);
}

TimeSpan DateTime::LocalOffsetAt(DateTime utc) {
    return {OffsetTicksAtUtc(utc.ticks_)};
}

TimeSpan DateTime::SystemOffsetAt(DateTime utc) {
    return {static_cast<int64_t>(OffsetSecondsAtUnix(UnixSecondsOf(utc.ticks_))) * kTicksPerSecond};
}

DateTime DateTime::ToLocalTime() const {
    // A date of any kind but Local is taken as UTC here, while ToUniversalTime takes any kind but
    // Utc as local.
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + OffsetTicksAtUtc(ticks_), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
    if (kind_ != DateTimeKind::Local) {
        return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | (static_cast<uint64_t>(kind_) << 62));
    }
    // Local dates are stored as their UTC moment, so one read back under another zone shows that
    // zone's wall time.
    int64_t utc = LocalToUtcTicks(ticks_);
    if (utc < 0) utc += kTicksCeiling;  // just before year 1 in UTC: wraps, as the form allows
    return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalMask);
}

DateTime DateTime::FromBinary(int64_t data) {
    const uint64_t bits = static_cast<uint64_t>(data);
    if (bits & kLocalMask) {
        int64_t utc = static_cast<int64_t>(bits & kTicksMask);
        // Values in the last day below the ceiling are the negative ones ToBinary wrapped, so they
        // are shifted back before the offset is added.
        if (utc > kTicksCeiling - TimeSpan::kTicksPerDay) utc -= kTicksCeiling;
        return DateTime(utc + OffsetTicksAtUtc(utc), DateTimeKind::Local);
    }
    return DateTime(static_cast<int64_t>(bits & kTicksMask), static_cast<DateTimeKind>(bits >> 62));
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(LocalToUtcTicks(ticks_), DateTimeKind::Utc);
}

std::string DateTime::ToIsoString() const {
    char text[32];
    // Fractions of a second and the kind are not written, so a round trip through this text loses
    // them.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second());
    return text;
}

std::optional<DateTime> DateTime::FromIsoString(std::string_view text) {
    // The length is tested first, which keeps the indexing here and in ReadTwoDigits within the
    // text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    int centuries, years, month, day, hour, minute, second;
    if (!ReadTwoDigits(text, 0, 99, centuries) || !ReadTwoDigits(text, 2, 99, years) ||
        !ReadTwoDigits(text, 5, 12, month) || !ReadTwoDigits(text, 8, 31, day) ||
        !ReadTwoDigits(text, 11, 23, hour) || !ReadTwoDigits(text, 14, 59, minute) ||
        !ReadTwoDigits(text, 17, 59, second))
        return std::nullopt;
    const int year = centuries * 100 + years;
    // The month must be checked before DaysInMonth uses it. 31 April passes the digit limits above
    // and is turned down here; the constructor would have carried it to 1 May.
    if (year < 1 || month < 1 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

}  // namespace engine
