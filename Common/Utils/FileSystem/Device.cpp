/*
 * Compares path texts and roots without regard to letter case; two roots of different kinds are
 * unequal even when their paths match.
 */
#include "Utils/FileSystem/Device.h"

#include <cwctype>

namespace Util {
namespace FileSystem {

bool EqualsIgnoringCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  // The direct comparison comes first, so towlower runs only for characters that differ.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && std::towlower(a[i]) != std::towlower(b[i])) return false;
  return true;
}

bool Device::Equals(const IDevice& other) const {
  if (!EqualsIgnoringCase(GetTypeName(), other.GetTypeName())) return false;
  return EqualsIgnoringCase(GetRootPath(), other.GetRootPath());
}

}  // namespace FileSystem
}  // namespace Util
