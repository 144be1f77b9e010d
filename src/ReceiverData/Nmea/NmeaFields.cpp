/*
 * Cuts a sentence into text fields and converts single fields to numbers, times, dates and angles.
 * The time, date and angle parsers check the length before they take substrings, then pass the
 * pieces to the two plain number converters. Time and date write separate members of a SYSTEMTIME,
 * so both can fill the same one in either order.
 */
#include "ReceiverData/Nmea/NmeaFields.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace WQRM {
namespace {

constexpr std::size_t kTimeFieldLength = 9;
constexpr std::size_t kDateFieldLength = 6;
constexpr int kMaxMilliseconds = 999;

std::uint16_t Narrow(int value) { return static_cast<std::uint16_t>(value); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "hhmmss.ss": six digits, the point, two digits. Anything else ("000001e10", "1.9e36", "inf")
// would give the seconds a value no clock field can hold.
bool IsTimeField(const NmeaField& field) {
  // The length test comes first, which makes field[6] a valid access.
  if (field.size() != kTimeFieldLength || field[6] != '.') return false;
  for (std::size_t i = 0; i < kTimeFieldLength; ++i) {
    if (i != 6 && !IsDigit(field[i])) return false;
  }
  return true;
}

}  // namespace

void SplitNmeaFields(const std::string& bytes, const char* separators, NmeaFieldList& out) {
  NmeaField current;
  for (char c : bytes) {
    // strchr also finds the terminator of separators, so without the first test a zero byte in the
    // data would split a field.
    if (c != '\0' && std::strchr(separators, c)) {
      out.push_back(current);
      current.clear();
      continue;
    }
    current += c;
  }
  // The last field has no separator behind it, so it is added here: "A,,B" gives "A", "" and "B".
  out.push_back(current);
}

// An empty field cannot be told from a "0" here; NmeaFieldToReal keeps the two apart through NaN.
// atoi reads decimal even with a leading zero, so "08" is 8.
int NmeaFieldToInt(const NmeaField& field) { return field.empty() ? 0 : std::atoi(field.c_str()); }

double NmeaFieldToReal(const NmeaField& field) {
  return field.empty() ? std::numeric_limits<double>::quiet_NaN() : std::atof(field.c_str());
}

bool ParseNmeaTime(const NmeaField& field, SYSTEMTIME& out) {
  if (!IsTimeField(field)) return false;
  // Everything from the fifth character on, seconds and fraction together: "123519.29" gives 19.29
  // here, then 12 and 35 from the front.
  const double seconds = NmeaFieldToReal(field.substr(4));
  const double whole = std::floor(seconds);
  // Rounded to the nearest millisecond: "19.29" is 290 ms, although 0.29 * 1000 lies just below.
  long milliseconds = std::lround((seconds - whole) * 1000.0);
  if (milliseconds > kMaxMilliseconds) milliseconds = kMaxMilliseconds;
  if (milliseconds < 0) milliseconds = 0;
  out.wHour = Narrow(NmeaFieldToInt(field.substr(0, 2)));
  out.wMinute = Narrow(NmeaFieldToInt(field.substr(2, 2)));
  out.wSecond = Narrow(static_cast<int>(whole));
  out.wMilliseconds = Narrow(static_cast<int>(milliseconds));
  return true;
}

void ParseNmeaDate(const NmeaField& field, SYSTEMTIME& out, bool& ok) {
  ok = false;
  if (field.size() != kDateFieldLength) return;
  out.wDay = Narrow(NmeaFieldToInt(field.substr(0, 2)));
  out.wMonth = Narrow(NmeaFieldToInt(field.substr(2, 2)));
  // The century is fixed by the prefix: "150624" becomes day 15, month 6, year 2024.
  out.wYear = Narrow(NmeaFieldToInt("20" + field.substr(4, 2)));
  ok = true;
}

double ParseNmeaAngle(const NmeaField& field, int degreeDigits, bool& ok) {
  ok = true;
  if (field.empty()) return 0.0;
  const auto digits = static_cast<std::size_t>(degreeDigits);
  // substr throws when its start lies beyond the end, so shorter fields must leave before the
  // calls below.
  if (field.size() < digits) {
    ok = false;
    return 0.0;
  }
  // "4807.038" with 2 digits is 48 + 7.038 / 60 = 48.1173. The digit count matters: "01131.000"
  // with 3 is 11 + 31 / 60 = 11.5167, while 2 would read 1 degree and 131 minutes. The result
  // carries no sign; the hemisphere is a field of its own.
  const double degrees = NmeaFieldToReal(field.substr(0, digits));
  const double minutes = NmeaFieldToReal(field.substr(digits));
  return degrees + minutes * (1.0 / 60.0);
}

}  // namespace WQRM
