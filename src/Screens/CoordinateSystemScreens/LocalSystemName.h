#pragma once
// The name proposed for a new local system: the last one with its trailing number counted up
// ("Local 4+3" -> "Local 4+4", "Site" -> "Site1", "Block 9" -> "Block 10"); a name that is all
// digits or has a single leading non-digit gets "2" appended ("12" -> "122", "A5" -> "A52");
// without a last name "Local for " and the current map's name (even an empty one), or nothing
// when no current map could be read.

#include <optional>
#include <string>

namespace CoordSystemScreens {

std::wstring NextLocalSystemName(const std::wstring& last, const std::optional<std::wstring>& currentMapName);

}  // namespace CoordSystemScreens
