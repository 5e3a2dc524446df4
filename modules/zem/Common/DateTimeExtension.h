#pragma once
// Calendar-day comparison and clock texts.
#include <string>

#include "modules/zem/Common/DateTime.h"

namespace ZemExtension::DateTimeExtension {

// current falls on a later calendar day than compare (the time of day is ignored).
bool IsDayAfter(const DateTime& current, const DateTime& compare);
// "mm:ss"; minutes above 99 keep all their digits (7507 -> "125:07").
std::string GetMinuteFormat(int second);
std::string ToMinuteFormat(float second);  // truncated toward zero first
// "hh:mm:ss".
std::string GetHourFormat(int second);
std::string GetHourFormat(float second);

}  // namespace ZemExtension::DateTimeExtension
