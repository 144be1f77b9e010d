/*
 * Reads version texts into four parts, prints them and compares them. Both parsers gather the
 * numbers in a local array and assign the members together at the end, so a text that fails leaves
 * the whole version unset, not half filled. The comparisons test IsValid before they look at the
 * parts.
 */
#include "Utils/Versions/CVersion.h"

#include <climits>
#include <cstdint>
#include <cwchar>

namespace Util {
namespace {

constexpr const wchar_t* kSeparators = L".,";
constexpr const wchar_t* kDigits = L"0123456789";

// The C runtime's wide text-to-long conversion with a 32-bit long: leading blanks and a sign are
// taken, reading stops at the first non-digit, no digits give 0, overflow saturates.
int ToLong32(const std::wstring& text) {
  const long long value = std::wcstoll(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// Text beyond the 32-bit range saturates to INT_MAX and so turns into -1, which makes the whole
// version invalid: "1.2.3.99999999999" has no usable revision.
int ToPart(const std::wstring& text) {
  const int value = ToLong32(text);
  return value == INT_MAX ? -1 : value;
}

}  // namespace

bool CVersion::IsValid() const { return major_ != -1 && minor_ != -1 && build_ != -1 && revision_ != -1; }

bool CVersion::IsZero() const { return major_ == 0 && minor_ == 0 && build_ == 0 && revision_ == 0; }

bool CVersion::operator<(const CVersion& other) const {
  if (!IsValid()) return true;
  if (!other.IsValid()) return false;
  const std::uint32_t mine[] = {
      static_cast<std::uint32_t>(GetMajor()), static_cast<std::uint32_t>(GetMinor()),
      static_cast<std::uint32_t>(GetBuild()), static_cast<std::uint32_t>(GetRevision())};
  const std::uint32_t theirs[] = {
      static_cast<std::uint32_t>(other.GetMajor()), static_cast<std::uint32_t>(other.GetMinor()),
      static_cast<std::uint32_t>(other.GetBuild()), static_cast<std::uint32_t>(other.GetRevision())};
  for (int i = 0; i < 4; ++i)
    if (mine[i] != theirs[i]) return mine[i] < theirs[i];
  return false;
}

bool CVersion::operator==(const CVersion& other) const {
  if (!IsValid() || !other.IsValid()) return false;
  return GetMajor() == other.GetMajor() && GetMinor() == other.GetMinor() && GetBuild() == other.GetBuild() &&
         GetRevision() == other.GetRevision();
}

std::wstring CVersion::ToString() const {
  return std::to_wstring(major_) + L"." + std::to_wstring(minor_) + L"." + std::to_wstring(build_) + L"." +
         std::to_wstring(revision_);
}

void CVersion::Parse(const std::wstring& text) {
  std::wstring work = text;
  int parts[3] = {-1, -1, -1};
  for (int& part : parts) {
    const auto separator = work.find_first_of(kSeparators);
    if (separator == std::wstring::npos) {
      Reset();
      return;
    }
    part = ToPart(work.substr(0, separator));
    work = work.substr(separator + 1);
  }
  // "1.2.3." ends up here and is unset, while "1.2.3.x" passes with revision 0. Further separators
  // do no harm: "1.2.3.4.5" leaves "4.5", which reads as 4.
  if (work.empty()) {
    Reset();
    return;
  }
  major_ = parts[0];
  minor_ = parts[1];
  build_ = parts[2];
  revision_ = ToPart(work);
}

void CVersion::ParseDigits(const std::wstring& text) {
  Reset();
  int values[4] = {};
  std::size_t position = text.find_first_of(kDigits);
  for (int i = 0; i < 4; ++i) {
    if (position == std::wstring::npos) return;
    // The conversion stops at the first non-digit, so the run needs no cutting. Unlike in Parse, a
    // run that is too large stays at 2147483647.
    values[i] = ToLong32(text.substr(position));
    // Leaving by break reaches the assignments, so the text may end right after the fourth run.
    if (i == 3) break;
    const std::size_t end = text.find_first_not_of(kDigits, position);
    if (end == std::wstring::npos) return;
    position = text.find_first_of(kDigits, end);
  }
  major_ = values[0];
  minor_ = values[1];
  build_ = values[2];
  revision_ = values[3];
}

}  // namespace Util
