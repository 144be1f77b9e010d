#pragma once
// The order the coordinate-system lists are shown in: names compared as UTF-16 code units, a
// proper prefix first, case-sensitive and without a locale, so the order is the same whatever
// the language setting and on every platform (wchar_t is 32 bits here).

#include <algorithm>
#include <cstdint>
#include <string>

namespace CoordSystems {

namespace CodeUnitOrderDetail {
// A code point as its UTF-16 units: the unit itself, or the surrogate pair above U+FFFF.
inline void Units(wchar_t c, unsigned& first, unsigned& second) {
  const auto point = static_cast<std::uint32_t>(c);
  if (point < 0x10000u) {
    first = point;
    second = 0;
    return;
  }
  first = 0xD800u + ((point - 0x10000u) >> 10);
  second = 0xDC00u + ((point - 0x10000u) & 0x3FFu);
}
}  // namespace CodeUnitOrderDetail

inline bool CodeUnitLess(const std::wstring& a, const std::wstring& b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (a[i] == b[i]) continue;
    unsigned a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    CodeUnitOrderDetail::Units(a[i], a1, a2);
    CodeUnitOrderDetail::Units(b[i], b1, b2);
    if (a1 != b1) return a1 < b1;
    return a2 < b2;
  }
  return a.size() < b.size();
}

}  // namespace CoordSystems
