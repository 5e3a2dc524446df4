/*
 * Whole-number factors between seconds, minutes, hours and days; the last three are products of
 * the first three.
 */
#pragma once

namespace ZemExtension::TimeConst {

inline constexpr int SECOND_PER_MINUTE = 60;
inline constexpr int MINUTES_PER_HOUR = 60;
inline constexpr int HOURS_PER_DAY = 24;
inline constexpr int SECONDS_PER_HOUR = 3600;
inline constexpr int MINUTES_PER_DAY = 1440;
inline constexpr int SECONDS_PER_DAY = 86400;

}  // namespace ZemExtension::TimeConst
