#include "Commands/MapCommands/MapNameCheck.h"

#include "MapDatabase/Stores/MapDb.h"

namespace Commands {

bool IsAcceptableMapName(const std::wstring& name) {
  if (name.size() > kMaxMapNameChars) return false;
  if (name.find(L"..") != std::wstring::npos) return false;
  return MapsDb::IsValidMapName(name);
}

}  // namespace Commands
