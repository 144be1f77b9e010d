#pragma once
// The local time of the guidance debug lines: year.month.day-hour:minute:second, no leading zeros.

#include <cstddef>
#include <ctime>
#include <string>

namespace Guidance {

std::string FormatLocalTime(const std::tm& time);

}  // namespace Guidance

namespace GuidanceCommands {

constexpr std::size_t kTimeTextSize = 256;

// The present local time in that form, written into the caller's buffer (the debug lines keep
// one static buffer); returns the buffer.
const char* FormatLocalTime(char (&buffer)[kTimeTextSize]);

}  // namespace GuidanceCommands
