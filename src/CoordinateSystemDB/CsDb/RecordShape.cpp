#include "CoordinateSystemDB/CsDb/RecordShape.h"

#include <charconv>
#include <cwctype>

namespace CsDb::Detail {

std::wstring FormatReal(double value) {
  // Seventeen significant digits give the double back exactly; "%f" would keep six decimals and
  // turn a flattening or a small rotation into a wrong value.
  // std::to_chars is independent of the process locale.
  char buffer[40];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17).ptr;
  return std::wstring(buffer, end);
}

std::wstring FormatFixed(double value) {
  // "%f" of the "C" locale, whatever the process locale: six decimals, a point as separator.
  char buffer[330];  // the largest double has 309 digits before the point
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6).ptr;
  return std::wstring(buffer, end);
}

bool IsXmlName(const std::wstring& name) {
  if (name.empty()) return false;
  const auto nameStart = [](wchar_t c) { return c == L'_' || c == L':' || (c < 128 && std::iswalpha(c)); };
  if (!nameStart(name[0])) return false;
  for (wchar_t c : name) {
    if (!(nameStart(c) || c == L'-' || c == L'.' || (c < 128 && std::iswdigit(c)))) return false;
  }
  return true;
}

bool StartsWithSelectStar(const std::wstring& sql) {
  static const wchar_t kPrefix[] = L"select * ";
  if (sql.size() < 9) return false;
  for (std::size_t i = 0; i < 9; ++i) {
    if (static_cast<wchar_t>(std::towlower(sql[i])) != kPrefix[i]) return false;
  }
  return true;
}

}  // namespace CsDb::Detail
