#include "CoordinateSystemDB/CsDb/RecordShape.h"

#include <charconv>
#include <cwctype>

namespace CsDb::Detail {

std::wstring FormatReal(double value) {
  // "%f" of the "C" locale, whatever the process locale: six decimals, a point as separator.
  char buffer[330];  // the largest double has 309 digits before the point
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6).ptr;
  return std::wstring(buffer, end);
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
