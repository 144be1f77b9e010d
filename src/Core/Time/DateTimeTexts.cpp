#include "Core/Time/DateTimeTexts.h"

#include <locale.h>
#include <wchar.h>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>

#include "Core/Settings/DisplayText.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Time/ProgramTimeZone.h"
#include "Core/Time/TimeSource.h"
#include "Utils/Logging/Log.h"

const char* const kTimeZoneSettingId = "Stng/Time/SystemTime/LocalTimeZone";

namespace {

// Day and month names and the AM/PM markers come from the system's locale for times (the one the
// environment names through LC_ALL, LC_TIME or LANG), as the device's own date formatting takes
// them from its system locale; the C locale's English names stand in when it names none that is
// installed.
class SystemTimeNames {
 public:
  SystemTimeNames() : locale_(newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0))) {
    if (locale_ == static_cast<locale_t>(0)) locale_ = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
  }
  ~SystemTimeNames() {
    if (locale_ != static_cast<locale_t>(0)) freelocale(locale_);
  }
  SystemTimeNames(const SystemTimeNames&) = delete;
  SystemTimeNames& operator=(const SystemTimeNames&) = delete;

  std::wstring Name(const wchar_t* conversion, const SYSTEMTIME& time) const {
    if (locale_ == static_cast<locale_t>(0)) return std::wstring();
    std::tm fields{};
    fields.tm_wday = time.wDayOfWeek;
    fields.tm_mon = time.wMonth - 1;
    fields.tm_hour = time.wHour;
    wchar_t buffer[128];
    const std::size_t length = wcsftime_l(buffer, sizeof buffer / sizeof buffer[0], conversion, &fields, locale_);
    return std::wstring(buffer, length);
  }

 private:
  locale_t locale_;
};

std::wstring Digits(unsigned value, std::size_t width) {
  std::wstring text = std::to_wstring(value);
  if (text.size() < width) text.insert(0, width - text.size(), L'0');
  return text;
}

std::wstring Field(const SystemTimeNames& names, const SYSTEMTIME& time, wchar_t letter, std::size_t count) {
  switch (letter) {
    case L'd':
      if (count <= 2) return Digits(time.wDay, count);
      if (time.wDayOfWeek > 6) return std::wstring();
      return names.Name(count == 3 ? L"%a" : L"%A", time);
    case L'M':
      if (count <= 2) return Digits(time.wMonth, count);
      if (time.wMonth < 1 || time.wMonth > 12) return std::wstring();
      return names.Name(count == 3 ? L"%b" : L"%B", time);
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
      const std::wstring marker = names.Name(L"%p", time);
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
  const SystemTimeNames names;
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
    text += Field(names, time, c, count);
  }
  return text;
}

std::wstring FormatLongDate(const SYSTEMTIME& time) {
  if (!IsValidTime(time)) return std::wstring();
  // The device formats into a buffer of 128 characters, its end included; a longer date fails.
  std::wstring text = FormatTimePicture(time, L"dddd',' MMMM dd',' yyyy");
  if (text.size() >= 128) text.clear();
  return text;
}

std::wstring FormatTimeOfDay(const SYSTEMTIME& time) {
  if (!IsValidTime(time)) return std::wstring();
  std::wstring text = FormatTimePicture(time, Core::IsHour24() ? L"HH':'mm':'ss" : L"hh':'mm':'ss");
  if (text.size() >= 256) text.clear();  // the device's buffer of 256 characters, its end included
  return text;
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
  // The system decides which biases it takes; only a value that has no whole-minute bias at all
  // (not a number, or past the bias field) is refused here, as converting it is undefined.
  const double minutes = std::trunc(hours * -60.0);
  if (std::isfinite(minutes) && minutes >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
      minutes <= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    zone.Bias = static_cast<std::int32_t>(minutes);
    const std::wstring name = Settings::GetDisplayTextById(kTimeZoneSettingId, false).substr(0, 31);
    name.copy(zone.StandardName, name.size());
    zone.StandardName[name.size()] = L'\0';
    applied = Core::SetTimeZoneInformation(zone);
  }
  if (!applied) Util::Log("SetTimeZoneInformation Failed", true, 0);
}
