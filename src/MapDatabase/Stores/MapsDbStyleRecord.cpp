/*
 * Keeps line pattern and width together in one text, which SetLine joins and the two getters split
 * again at the first ";".
 */
#include "MapDatabase/Stores/MapsDbStyleRecord.h"

#include <cwchar>

#include "MapDatabase/Stores/MapDatabaseSchema.h"

namespace MapsDb {

MapsDbStyleRecord::MapsDbStyleRecord() { SetType(ObjectType::Style); }

void MapsDbStyleRecord::Clear() { *this = MapsDbStyleRecord(); }

// flags keeps its value here; Clear is what puts it back.
void MapsDbStyleRecord::SetDefaults() {
  color.value = kDefaultColor;
  font_ = L"FNT_16";
  SetLine(L"", 1);
  marker = 0;
}

void MapsDbStyleRecord::SetLine(const std::wstring& pattern, int width) {
  const std::wstring line = pattern.size() <= kMaxTextUnits - 2 ? pattern + L";" + std::to_wstring(width) : pattern;
  line_ = line.substr(0, kMaxTextUnits);
}

// Without a ";" find yields npos, and substr then returns the whole text as the pattern.
std::wstring MapsDbStyleRecord::GetLinePattern() const { return line_.substr(0, line_.find(L';')); }

int MapsDbStyleRecord::GetLineWidth() const {
  const std::size_t semicolon = line_.find(L';');
  if (semicolon == std::wstring::npos) return 0;
  int width = 0;
  if (std::swscanf(line_.c_str() + semicolon + 1, L"%i", &width) != 1) return 0;
  return width;
}

}  // namespace MapsDb
