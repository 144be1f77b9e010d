/*
 * Converts a register between display text and number. Parse reads the text only while parsed is
 * false, so code that changes the text must clear that flag or the old number stays in use. Format
 * goes the other way and picks fixed or scientific notation by magnitude.
 */
#include "Calculator/CalculatorValue.h"

#include "Utils/Formats/NumberParsing.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace KP4Calculator {
namespace {

// printf writes at least two exponent digits; the display always shows three, with the sign. A
// NaN (no comparison holds for it) comes here too and reads as printf writes it, "nan".
std::wstring Scientific(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.8e", value);
  std::string text(buffer);
  const std::size_t e = text.find('e');
  // Infinity and NaN have no exponent and are returned as printf wrote them.
  if (e == std::string::npos || e + 2 > text.size()) return std::wstring(text.begin(), text.end());
  const char sign = text[e + 1];
  // 1.5e9 arrives as "1.50000000e+09"; "09" is padded to "009", giving "1.50000000e+009".
  std::string digits = text.substr(e + 2);
  while (digits.size() < 3) digits.insert(digits.begin(), '0');
  text = text.substr(0, e) + "e" + sign + digits;
  if (text == "0.00000000e+000" || text == "-0.00000000e+000") return L"0";
  return std::wstring(text.begin(), text.end());
}

std::wstring Fixed(double value, double magnitude) {
  int integerDigits = 1;
  if (magnitude >= 1) integerDigits = int(std::to_string(static_cast<long long>(magnitude)).size());
  char buffer[64];
  // 123.456 has 3 integer digits and so gets 11 decimals, trimmed afterwards to "123.456". The
  // caller keeps magnitude below 1e9, so at least 5 decimals remain and the cast above fits.
  std::snprintf(buffer, sizeof buffer, "%.*f", 14 - integerDigits, value);
  std::string text(buffer);
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  return std::wstring(text.begin(), text.end());
}

}  // namespace

void CalculatorValue::Reset() {
  text = L" 0";
  value = 0;
  parsed = false;
}

void CalculatorValue::Parse() {
  if (parsed) return;
  value = ::WStringToDouble(TrimBlanks(text));
  parsed = true;
}

void CalculatorValue::Format() { text = FormatCalculatorNumber(value); }

bool CalculatorValue::IsFinite() const { return !std::isinf(value); }

std::wstring TrimBlanks(const std::wstring& text) {
  const std::size_t first = text.find_first_not_of(L" \t");
  // Without this return, substr would throw for a blank text.
  if (first == std::wstring::npos) return std::wstring();
  const std::size_t last = text.find_last_not_of(L" \t");
  return text.substr(first, last - first + 1);
}

std::wstring FormatCalculatorNumber(double value) {
  const double magnitude = std::fabs(value);
  // Written as a negation so that NaN takes this branch; zero does too and comes back as "0".
  if (magnitude >= 1e9 || !(magnitude > 0.001)) return Scientific(value);
  return Fixed(value, magnitude);
}

}  // namespace KP4Calculator
