/*
 * Refuses the three exact names first, then a separator anywhere in the name.
 */
#include "Commands/MapCommands/MapNameCheck.h"

namespace Commands {

bool IsAcceptableMapName(const std::wstring& name) {
  if (name.empty() || name == L"." || name == L"..") return false;
  return name.find_first_of(L"/\\") == std::wstring::npos;
}

}  // namespace Commands
