#pragma once
// Dumps the thread statistics for the latest processor fault caught at a named place: the reason
// is "SEH: ", the fault's description with its call stack, and " (" place ")".

#include <string>

namespace Util {

void ReportSehIn(const std::wstring& place);

}  // namespace Util
