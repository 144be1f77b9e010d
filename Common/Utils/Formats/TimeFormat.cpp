/*
 * Turns calendar fields into text without using the C library's locale. FormatTime walks the
 * format and asks Convert for each conversion, which takes names from the fixed tables and numbers
 * from FormatDigits. AscTime runs FormatTime into the one static buffer, and CTime first turns
 * seconds into local time and then goes through AscTime.
 */
#include "Utils/Formats/TimeFormat.h"

#include "Utils/Time/CalendarTime.h"

#include <cstdarg>
#include <cstring>
#include <string>

namespace Util {
namespace {

constexpr const char* kShortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kLongDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kLongMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
// Indexed by digit count: the remainder by entry 2, which is 100, keeps two digits.
constexpr std::uint32_t kPowersOfTen[] = {1, 10, 100, 1000, 10000};
// "Www Mmm dd hh:mm:ss yyyy\n" and its zero byte.
constexpr int kAscTimeSize = 26;

// An index outside the table gives an empty text instead of reading past the array.
template <std::size_t N>
const char* NameAt(const char* const (&names)[N], int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? names[index] : "";
}

// A count other than 1, 2 or 3 writes four digits, so the result and its zero byte fit the eight
// bytes.
std::string Digits(std::uint32_t value, int count) {
  char out[8];
  FormatDigits(out, count == 1 ? "%1" : count == 2 ? "%2" : count == 3 ? "%3" : "%4", value);
  return out;
}

// FormatDigits reads its numbers as unsigned 32-bit variadic arguments, so the signed tm fields
// are converted before they are passed.
std::uint32_t U(int value) { return static_cast<std::uint32_t>(value); }

// The daylight name is used only when the record is marked as daylight time and that name is not
// empty.
std::string ZoneName(const struct tm& time) {
  const TimeZoneState zone = GetTimeZoneState();
  return time.tm_isdst > 0 && !zone.daylightName.empty() ? zone.daylightName : zone.standardName;
}

// The text of one conversion; false for a character that is not one.
bool Convert(char conversion, const struct tm& t, std::string& out) {
  char text[64];
  switch (conversion) {
    case '%':
      out = "%";
      return true;
    case 'a':
      out = NameAt(kShortDays, t.tm_wday);
      return true;
    case 'A':
      out = NameAt(kLongDays, t.tm_wday);
      return true;
    case 'b':
      out = NameAt(kShortMonths, t.tm_mon);
      return true;
    case 'B':
      out = NameAt(kLongMonths, t.tm_mon);
      return true;
    case 'c':
      // The arguments must follow the pattern's order and types, since nothing checks them: two
      // texts, then five numbers.
      FormatDigits(text, "%0 %0 %2 %2:%2:%2 %4", NameAt(kShortDays, t.tm_wday),
                   NameAt(kShortMonths, t.tm_mon), U(t.tm_mday), U(t.tm_hour), U(t.tm_min), U(t.tm_sec),
                   U(t.tm_year + 1900));
      out = text;
      return true;
    case 'd':
      out = Digits(U(t.tm_mday), 2);
      return true;
    case 'H':
      out = Digits(U(t.tm_hour), 2);
      return true;
    case 'I':
      // Twelve-hour clock: hours 0 and 12 both give 12, and 13 gives 01.
      out = Digits(t.tm_hour % 12 == 0 ? 12u : U(t.tm_hour % 12), 2);
      return true;
    case 'j':
      // tm_yday counts from 0, so January 1 is written as 001.
      out = Digits(U(t.tm_yday + 1), 3);
      return true;
    case 'm':
      out = Digits(U(t.tm_mon + 1), 2);
      return true;
    case 'M':
      out = Digits(U(t.tm_min), 2);
      return true;
    case 'p':
      out = t.tm_hour > 11 ? "PM" : "AM";
      return true;
    case 'S':
      out = Digits(U(t.tm_sec), 2);
      return true;
    case 'U':
      // Weeks start on Sunday, and days before the year's first Sunday are week 00. January 1 on a
      // Sunday gives 7 / 7 = 1, on a Wednesday 4 / 7 = 0.
      out = Digits(U((t.tm_yday + 7 - t.tm_wday) / 7), 2);
      return true;
    case 'w':
      out = Digits(U(t.tm_wday), 1);
      return true;
    case 'W':
      // The same with weeks from Monday: (tm_wday + 6) % 7 makes Monday 0 and Sunday 6. January 1
      // on a Monday gives 1, on a Sunday 1 / 7 = 0.
      out = Digits(U((t.tm_yday + 7 - (t.tm_wday + 6) % 7) / 7), 2);
      return true;
    case 'x':
      FormatDigits(text, "%2/%2/%2", U(t.tm_mon + 1), U(t.tm_mday), U(t.tm_year % 100));
      out = text;
      return true;
    case 'X':
      FormatDigits(text, "%2:%2:%2", U(t.tm_hour), U(t.tm_min), U(t.tm_sec));
      out = text;
      return true;
    case 'y':
      out = Digits(U(t.tm_year % 100), 2);
      return true;
    case 'Y':
      out = Digits(U(t.tm_year + 1900), 4);
      return true;
    case 'Z':
      out = ZoneName(t);
      return true;
    default:
      return false;
  }
}

}  // namespace

void FormatDigits(char* out, const char* pattern, ...) {
  va_list arguments;
  va_start(arguments, pattern);
  for (const char* p = pattern; *p != '\0'; ++p) {
    if (*p != '%') {
      *out++ = *p;
      continue;
    }
    const char kind = p[1];
    if (kind == '0') {
      const char* text = va_arg(arguments, const char*);
      // A null text writes nothing, but its argument is still consumed.
      for (; text != nullptr && *text != '\0'; ++text) *out++ = *text;
      ++p;
      continue;
    }
    if (kind >= '1' && kind <= '4') {
      const int count = kind - '0';
      // Only the lowest digits remain, and the loop fills them from right to left: "%2" with 1980
      // writes 80, with 5 it writes 05.
      std::uint32_t value = va_arg(arguments, std::uint32_t) % kPowersOfTen[count];
      for (int i = count - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
      }
      out += count;
      ++p;
      continue;
    }
    // Not part of the pattern language: the percent sign is copied like any other character.
    *out++ = '%';
  }
  *out = '\0';
  va_end(arguments);
}

int FormatTime(char* buffer, int size, const char* format, const struct tm* time) {
  if (buffer == nullptr || size < 1) return 0;
  std::string text;
  for (const char* p = format; p != nullptr && *p != '\0'; ++p) {
    if (*p != '%') {
      text += *p;
      continue;
    }
    // A lone percent sign at the end is kept as it is.
    if (p[1] == '\0') {
      text += '%';
      break;
    }
    std::string converted;
    // Without a time record each conversion stays in the text as written.
    if (time != nullptr && Convert(p[1], *time, converted)) {
      text += converted;
    } else {
      text += '%';
      text += p[1];
    }
    ++p;
  }
  // The zero byte needs room too: "12345" with size 5 leaves "1234" and returns 0. An empty result
  // also returns 0.
  if (text.size() >= static_cast<std::size_t>(size)) {
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(size - 1));
    buffer[size - 1] = '\0';
    return 0;
  }
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<int>(text.size());
}

// One result for the whole process, as asctime has it: each call, from any thread, overwrites
// the text an earlier call returned.
static char g_ascTimeBuffer[kAscTimeSize];

// "%c\n" with three-letter names makes 25 characters, which with the zero byte exactly fill the 26
// of the buffer.
const char* AscTime(const struct tm* time) {
  FormatTime(g_ascTimeBuffer, kAscTimeSize, "%c\n", time);
  return g_ascTimeBuffer;
}

const char* CTime(const std::int64_t* time) {
  const struct tm* local = LocalTime(time);
  return local == nullptr ? nullptr : AscTime(local);
}

}  // namespace Util
