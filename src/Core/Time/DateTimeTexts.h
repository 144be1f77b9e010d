#pragma once
// Date and time texts for the screens and for stored records, and the user's time zone. The
// pictures are those of the device's date and time formatting ("dddd',' MMMM dd',' yyyy",
// "HH':'mm':'ss"); day and month names and the AM/PM markers are those of the system's locale for
// times (LC_ALL, LC_TIME, LANG; the C locale's English ones when none is named or installed). An
// invalid time gives the empty text.

#include <string>

#include "Utils/Time/SystemTime.h"

extern const char* const kTimeZoneSettingId;  // "Stng/Time/SystemTime/LocalTimeZone"

// Pictures: d dd ddd dddd, M MM MMM MMMM, y yy yyyy, h hh H HH, m mm, s ss, t tt; text in single
// quotes is copied ('' is one quote); any other character is copied.
std::wstring FormatTimePicture(const SYSTEMTIME& time, const std::wstring& picture);

std::wstring FormatLongDate(const SYSTEMTIME& time);
// 24-hour or 12-hour clock by the 24-hour flag; no AM or PM marker.
std::wstring FormatTimeOfDay(const SYSTEMTIME& time);
// "yyyy-MM-dd HH:mm:ss", always 24-hour.
std::wstring FormatDateTimeIso(const SYSTEMTIME& time);
// The long date, "\n" and the time of day of GetCurrentTime.
std::wstring FormatCurrentDateTime();

// The zone of "Stng/Time/SystemTime/LocalTimeZone" (hours east of UTC) becomes the program's time
// zone, named by the setting's display text cut to 31 characters. A value that is not a number
// (or is beyond a day) is refused with "SetTimeZoneInformation Failed" in the log.
void ApplyTimeZoneSetting();
