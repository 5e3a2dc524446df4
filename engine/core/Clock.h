#pragma once
// Where the engine reads real time and the calendar date from: a steady clock and the
// system's date for play, a manual one for tests and the headless runner, so that every
// run is repeatable.
#include <chrono>
#include <optional>

#include "engine/core/DateTime.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;  // seconds, monotonic
    virtual DateTime UtcNow() const { return DateTime::SystemUtcNow(); }
    // The local zone's offset from UTC at a moment.
    virtual TimeSpan UtcOffsetAt(DateTime utc) const { return DateTime::SystemOffsetAt(utc); }
};

class SteadyClock final : public Clock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

// Its date starts at the system's and then moves only as its time is advanced.
class ManualClock final : public Clock {
public:
    ManualClock() : utcTicksAtZero_(DateTime::SystemUtcNow().Ticks()) {}

    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

    DateTime UtcNow() const override {
        return DateTime(utcTicksAtZero_ + TimeSpan::FromSeconds(now_).ticks, DateTimeKind::Utc);
    }
    // Takes a UTC date as it is and any other as local time in the current engine's zone.
    void SetDate(DateTime date) {
        utcTicksAtZero_ = date.ToUniversalTime().Ticks() - TimeSpan::FromSeconds(now_).ticks;
    }

    // Without a fixed offset, the zone rules of the C library (TZ).
    TimeSpan UtcOffsetAt(DateTime utc) const override {
        return utcOffset_ ? *utcOffset_ : DateTime::SystemOffsetAt(utc);
    }
    void SetUtcOffset(TimeSpan offset) { utcOffset_ = offset; }

private:
    double now_ = 0.0;
    int64_t utcTicksAtZero_;  // the date when the clock read 0
    std::optional<TimeSpan> utcOffset_;
};

}  // namespace engine
