#pragma once
// The free-name search's one question to the current map: how far a numbered name series has
// got. Asking once replaces walking the series name by name, which costs one query a taken name.

#include <string>

namespace MapAccess {

// The largest number (a decimal digit string of any length, leading zeros dropped, "0" for a run
// of zeros) that follows `prefix` in a point name of the current map, where the rest of the name is
// digits only. Empty when no point name continues the prefix so. False when the map could not be
// asked.
bool ReadLargestNumberAfterPrefix(const std::wstring& prefix, std::wstring& digits);

}  // namespace MapAccess
