#pragma once
// The local time of the guidance debug lines: year.month.day-hour:minute:second, no leading zeros.

#include <ctime>
#include <string>

namespace Guidance {

std::string FormatLocalTime(const std::tm& time);
// The present local time in that form.
std::string FormatLocalTimeNow();

}  // namespace Guidance
