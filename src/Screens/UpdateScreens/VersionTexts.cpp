/*
 * Shortens raw version strings and the kernel's release into the texts a versions display shows.
 * The functions work on their arguments alone, except KernelRelease, which asks the system and
 * gives the form that OsVersionText parses.
 */
#include "Screens/UpdateScreens/VersionTexts.h"

#include <sys/utsname.h>

#include <boost/algorithm/string/split.hpp>
#include <cctype>
#include <vector>

namespace VersionTexts {

std::wstring ProgramVersionForDisplay(const std::wstring& version, bool hiddenModeOn, int updateLevel) {
  if (hiddenModeOn || updateLevel != 0) return version;
  std::vector<std::wstring> parts;
  boost::algorithm::split(parts, version, [](wchar_t c) { return c == L'.'; });
  std::wstring shown;
  int taken = 0;
  for (const std::wstring& part : parts) {
    // Skipped before the count, so empty parts use up none of the three: "2..4.1.7" gives "2.4.1".
    if (part.empty()) continue;
    if (taken == 3) break;
    if (taken > 0) shown += L'.';
    shown += part;
    ++taken;
  }
  return shown;
}

std::wstring MainFirmware(const std::wstring& text) {
  // The version is the first word; the board's date follows it. A fixed five characters would
  // turn "3.5.10" into "3.5.1", another version.
  return text.substr(0, text.find(L' '));
}

std::wstring BoardRevision(const std::wstring& text) {
  static const std::wstring kPrefix = L"ZK_YQ_";
  // A text shorter than the prefix compares unequal and comes back whole.
  return text.compare(0, kPrefix.size(), kPrefix) == 0 ? text.substr(kPrefix.size()) : text;
}

std::wstring OsVersionText(const std::string& release) {
  long numbers[3] = {0, 0, 0};
  std::size_t at = 0;
  int found = 0;
  while (found < 3 && at < release.size() && std::isdigit(static_cast<unsigned char>(release[at]))) {
    long value = 0;
    // The bound keeps a number to nine digits, 999999999 at most, which fits even a 32-bit long. A
    // tenth digit is no dot, so it ends the parse below.
    while (at < release.size() && std::isdigit(static_cast<unsigned char>(release[at])) && value < 100000000) {
      value = value * 10 + (release[at] - '0');
      ++at;
    }
    numbers[found++] = value;
    // Only a dot leads on to another number: "5.10-rc1" stops at the dash with 5 and 10 and gives
    // "5.10 (0)".
    if (at < release.size() && release[at] == '.')
      ++at;
    else
      break;
  }
  if (found == 0) return std::wstring();
  return std::to_wstring(numbers[0]) + L"." + std::to_wstring(numbers[1]) + L" (" + std::to_wstring(numbers[2]) +
         L")";
}

std::string KernelRelease() {
  utsname name{};
  if (uname(&name) != 0) return std::string();
  return name.release;
}

std::wstring ValidVersionText(const Util::CVersion& version) {
  return version.IsValid() ? version.ToString() : std::wstring();
}

std::wstring RadioCaption(int modemType, bool firmware) {
  const wchar_t* kind = modemType == 2 ? L"FQ915" : modemType == 3 ? L"L-Band" : L"UHF";
  return std::wstring(kind) + (firmware ? L" FW" : L" HW");
}

}  // namespace VersionTexts
