/*
 * Compares calendar days field by field and builds clock texts from whole seconds. The hour text
 * adds its own part in front of the minute text, and the float forms truncate before calling the
 * int ones.
 */
#include "modules/zem/Common/DateTimeExtension.h"

#include "modules/zem/Common/StringExtension.h"
#include "modules/zem/Common/TimeConst.h"

namespace ZemExtension::DateTimeExtension {

// Uses the fields as they stand without converting kinds, so both dates should be in the same
// zone.
bool IsDayAfter(const DateTime& current, const DateTime& compare) {
    if (current.Year() != compare.Year()) return current.Year() > compare.Year();
    if (current.Month() != compare.Month()) return current.Month() > compare.Month();
    return current.Day() > compare.Day();
}

std::string GetMinuteFormat(int second) {
    const std::string minutes = std::to_string(second / TimeConst::SECOND_PER_MINUTE);
    const std::string seconds = std::to_string(second % TimeConst::SECOND_PER_MINUTE);
    return StringExtension::FillBefore(minutes, "0", 2) + ":" + StringExtension::FillBefore(seconds, "0", 2);
}

std::string ToMinuteFormat(float second) {
    return GetMinuteFormat(static_cast<int>(second));
}

// 3661 gives hour 1 and remainder 61, hence "01:01:01".
std::string GetHourFormat(int second) {
    const std::string hours = std::to_string(second / TimeConst::SECONDS_PER_HOUR);
    return StringExtension::FillBefore(hours, "0", 2) + ":" +
           GetMinuteFormat(second % TimeConst::SECONDS_PER_HOUR);
}

std::string GetHourFormat(float second) {
    return GetHourFormat(static_cast<int>(second));
}

}  // namespace ZemExtension::DateTimeExtension
