#include "Screens/CoordinateSystemScreens/LocalSystemName.h"

namespace CoordSystemScreens {

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The decimal digits plus one, without leading zeros and without an upper bound (a long run of
// digits in a name must not overflow into a negative or wrong number).
std::wstring CountUp(std::wstring digits) {
  const std::size_t first = digits.find_first_not_of(L'0');
  digits = first == std::wstring::npos ? std::wstring() : digits.substr(first);
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != L'9') {
      ++digits[i];
      return digits;
    }
    digits[i] = L'0';
  }
  return L'1' + digits;
}

}  // namespace

std::wstring NextLocalSystemName(const std::wstring& last, const std::optional<std::wstring>& currentMapName) {
  if (last.empty()) return currentMapName ? L"Local for " + *currentMapName : std::wstring();
  std::size_t end = last.size();
  while (end > 0 && IsDigit(last[end - 1])) --end;
  // end - 1 is the last non-digit; at the first position or absent the name only gets a "2".
  if (end <= 1) return last + L"2";
  return last.substr(0, end) + CountUp(last.substr(end));
}

}  // namespace CoordSystemScreens
