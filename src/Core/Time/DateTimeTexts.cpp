#include "Core/Time/DateTimeTexts.h"

#include <cmath>

#include "Core/Settings/DisplayText.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Time/ProgramTimeZone.h"
#include "Core/Time/TimeSource.h"
#include "Utils/Logging/Log.h"

const char* const kTimeZoneSettingId = "Stng/Time/SystemTime/LocalTimeZone";

namespace {

const wchar_t* const kDayNames[] = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                    L"Thursday", L"Friday", L"Saturday"};
const wchar_t* const kMonthNames[] = {L"January", L"February", L"March",     L"April",   L"May",      L"June",
                                      L"July",    L"August",   L"September", L"October", L"November", L"December"};

std::wstring Digits(unsigned value, std::size_t width) {
  std::wstring text = std::to_wstring(value);
  if (text.size() < width) text.insert(0, width - text.size(), L'0');
  return text;
}

std::wstring Field(const SYSTEMTIME& time, wchar_t letter, std::size_t count) {
  switch (letter) {
    case L'd':
      if (count <= 2) return Digits(time.wDay, count);
      if (time.wDayOfWeek > 6) return std::wstring();
      return count == 3 ? std::wstring(kDayNames[time.wDayOfWeek]).substr(0, 3) : kDayNames[time.wDayOfWeek];
    case L'M':
      if (count <= 2) return Digits(time.wMonth, count);
      if (time.wMonth < 1 || time.wMonth > 12) return std::wstring();
      return count == 3 ? std::wstring(kMonthNames[time.wMonth - 1]).substr(0, 3) : kMonthNames[time.wMonth - 1];
    case L'y':
      if (count <= 2) return Digits(time.wYear % 100, count);
      return Digits(time.wYear, 4);
    case L'h': {
      const unsigned hour = time.wHour % 12 == 0 ? 12 : time.wHour % 12;
      return Digits(hour, count);
    }
    case L'H':
      return Digits(time.wHour, count);
    case L'm':
      return Digits(time.wMinute, count);
    case L's':
      return Digits(time.wSecond, count);
    case L't': {
      const std::wstring marker = time.wHour < 12 ? L"AM" : L"PM";
      return count == 1 ? marker.substr(0, 1) : marker;
    }
    default:
      return std::wstring();
  }
}

std::size_t MaxRun(wchar_t letter) {
  switch (letter) {
    case L'd':
    case L'M':
    case L'y':
      return 4;
    case L't':
      return 2;
    default:
      return 2;
  }
}

}  // namespace

std::wstring FormatTimePicture(const SYSTEMTIME& time, const std::wstring& picture) {
  std::wstring text;
  for (std::size_t i = 0; i < picture.size();) {
    const wchar_t c = picture[i];
    if (c == L'\'') {
      ++i;
      if (i < picture.size() && picture[i] == L'\'') {
        text += L'\'';
        ++i;
        continue;
      }
      while (i < picture.size() && picture[i] != L'\'') text += picture[i++];
      ++i;  // the closing quote
      continue;
    }
    if (std::wstring(L"dMyhHmst").find(c) == std::wstring::npos) {
      text += c;
      ++i;
      continue;
    }
    std::size_t count = 0;
    while (i < picture.size() && picture[i] == c && count < MaxRun(c)) {
      ++count;
      ++i;
    }
    text += Field(time, c, count);
  }
  return text;
}

std::wstring FormatLongDate(const SYSTEMTIME& time) {
  if (!IsValidTime(time)) return std::wstring();
  return FormatTimePicture(time, L"dddd',' MMMM dd',' yyyy");
}

std::wstring FormatTimeOfDay(const SYSTEMTIME& time) {
  if (!IsValidTime(time)) return std::wstring();
  return FormatTimePicture(time, Core::IsHour24() ? L"HH':'mm':'ss" : L"hh':'mm':'ss");
}

std::wstring FormatDateTimeIso(const SYSTEMTIME& time) {
  if (!IsValidTime(time)) return std::wstring();
  return FormatTimePicture(time, L"yyyy'-'MM'-'dd") + L" " + FormatTimePicture(time, L"HH':'mm':'ss");
}

std::wstring FormatCurrentDateTime() {
  SYSTEMTIME now{};
  GetCurrentTime(now);
  return FormatLongDate(now) + L"\n" + FormatTimeOfDay(now);
}

void ApplyTimeZoneSetting() {
  const double hours = Settings::GetValue<double>(kTimeZoneSettingId);
  TIME_ZONE_INFORMATION zone{};
  bool applied = false;
  if (std::isfinite(hours) && std::fabs(hours) <= 24.0) {
    zone.Bias = static_cast<std::int32_t>(std::trunc(hours * -60.0));
    const std::wstring name = Settings::GetDisplayTextById(kTimeZoneSettingId, false).substr(0, 31);
    name.copy(zone.StandardName, name.size());
    zone.StandardName[name.size()] = L'\0';
    applied = Core::SetTimeZoneInformation(zone);
  }
  if (!applied) Util::Log("SetTimeZoneInformation Failed", true, 0);
}
