/*
 * Turns magnitudes into digit texts by adding half a unit of the last decimal and then truncating,
 * so a carry moves into the higher parts by itself. The parts are cut in turn from that one
 * rounded double, then padded and trimmed with zeros. Values beyond 64 bits are caught before the
 * conversion to an integer, which would be undefined for them.
 */
#include "Core/DataFormats/DigitTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace DataFormats {

namespace {

constexpr int kMaxFractionDigits = 9;
constexpr int kDegreeFractionDigits = 5;
constexpr std::int64_t kDegreeFractionScale = 100000;
// The first double that a 64-bit integer cannot hold.
constexpr double kInt64Limit = 9223372036854775808.0;

// A negative limit counts as 0; cast directly, -1 would become a huge size and PadLeft would try
// to insert that many characters.
std::size_t Length(int value) { return value > 0 ? static_cast<std::size_t>(value) : 0; }

// Tests the upper side only, because both callers pass a value built from fabs.
bool FitsInt64(double x) { return std::isfinite(x) && x < kInt64Limit; }

// Sends the zero through the same padding and trimming as a real value: fractionMin 3 and
// fractionMax 5 give "00000", cut back to "000".
void NotAvailable(std::wstring& integerText, std::wstring& fractionText, int integerMin, int fractionMin,
                  int fractionMax) {
  integerText = L"0";
  PadLeft(L'0', Length(integerMin), integerText);
  fractionText = L"0";
  PadLeft(L'0', Length(fractionMax), fractionText);
  TrimRight(L'0', Length(fractionMin), fractionText);
}

}  // namespace

void SetSignText(bool negative, std::wstring& text, bool plus) {
  if (negative)
    text = L"-";
  else if (plus)
    text = L"+";
  else
    text.clear();
}

void FormatSigned(double value, std::wstring& text, bool plus) {
  // NaN compares false with 0.0, so it needs its own test to get the minus.
  SetSignText(value < 0.0 || std::isnan(value), text, plus);
}

void FormatSignedInt(int value, std::wstring& text, bool plus) { SetSignText(value < 0, text, plus); }

bool FormatFixed(double value, std::wstring& integerText, std::wstring& fractionText, int integerMin,
                 int integerMax, int fractionMin, int fractionMax) {
  fractionMax = std::clamp(fractionMax, 0, kMaxFractionDigits);
  // pow may land just below the whole number, so a half is added before rounding down.
  const std::int64_t scale = static_cast<std::int64_t>(std::floor(std::pow(10.0, fractionMax) + 0.5));
  // With 3 decimals 5678.2468 becomes 5678.2473, which is cut to 5678 and 247; 0.9996 becomes
  // 1.0001, so the carry reaches the integer digits.
  const double x = std::fabs(value) + 0.5 / static_cast<double>(scale);
  if (!FitsInt64(x)) {
    NotAvailable(integerText, fractionText, integerMin, fractionMin, fractionMax);
    return false;
  }
  const std::int64_t integerPart = static_cast<std::int64_t>(x);
  std::int64_t fractionDigits =
      static_cast<std::int64_t>((x - static_cast<double>(integerPart)) * static_cast<double>(scale));
  bool fits = true;
  integerText = std::to_wstring(integerPart);
  // Measured after rounding: 999.9996 with 3 decimals has become 1000 and no longer fits 3 integer
  // digits.
  if (integerText.size() > Length(integerMax)) {
    integerText = L"0";
    fractionDigits = 0;
    fits = false;
  }
  PadLeft(L'0', Length(integerMin), integerText);
  fractionText = std::to_wstring(fractionDigits);
  // The number has lost its leading zeros: 1.05 at 3 decimals gives 50, padded to "050" and, with
  // fractionMin 1, trimmed to "05".
  PadLeft(L'0', Length(fractionMax), fractionText);
  TrimRight(L'0', Length(fractionMin), fractionText);
  return fits;
}

bool FormatZeroPadded(int value, std::wstring& text, int minLength, int maxLength) {
  // In 64 bits: the magnitude of the most negative int does not fit an int.
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(value));
  text = std::to_wstring(magnitude);
  bool fits = true;
  if (text.size() > Length(maxLength)) {
    text = L"0";
    fits = false;
  }
  PadLeft(L'0', Length(minLength), text);
  return fits;
}

bool FormatDegrees(double value, std::wstring& degrees, std::wstring& minutes, std::wstring& seconds,
                   std::wstring& fraction) {
  // Half of the fifth decimal of a second, expressed in degrees. Adding it before the split lets
  // 59.999999 seconds carry into the minutes instead of showing as 60.
  const double x = std::fabs(value) + 0.5 / (static_cast<double>(kDegreeFractionScale) * 3600.0);
  if (!FitsInt64(x)) {
    degrees = minutes = seconds = fraction = L"0";
    return false;
  }
  const std::int64_t wholeDegrees = static_cast<std::int64_t>(x);
  // Each remainder is scaled to the next smaller unit: 2.3456789 leaves 20.740734 minutes, then
  // 44.44404 seconds, so the fraction is 44404.
  const double minuteValue = (x - static_cast<double>(wholeDegrees)) * 60.0;
  const std::int64_t wholeMinutes = static_cast<std::int64_t>(minuteValue);
  const double secondValue = (minuteValue - static_cast<double>(wholeMinutes)) * 60.0;
  const std::int64_t wholeSeconds = static_cast<std::int64_t>(secondValue);
  const std::int64_t fractionDigits = static_cast<std::int64_t>(
      (secondValue - static_cast<double>(wholeSeconds)) * static_cast<double>(kDegreeFractionScale));
  degrees = std::to_wstring(wholeDegrees);
  minutes = std::to_wstring(wholeMinutes);
  seconds = std::to_wstring(wholeSeconds);
  fraction = std::to_wstring(fractionDigits);
  PadLeft(L'0', kDegreeFractionDigits, fraction);
  TrimRight(L'0', 1, fraction);
  return true;
}

void PadLeft(wchar_t c, std::size_t length, std::wstring& text) {
  if (text.size() < length) text.insert(0, length - text.size(), c);
}

void PadRight(wchar_t c, std::size_t length, std::wstring& text) {
  if (text.size() < length) text.append(length - text.size(), c);
}

void TrimRight(wchar_t c, std::size_t minLength, std::wstring& text) {
  while (text.size() > minLength && text.back() == c) text.pop_back();
}

}  // namespace DataFormats
