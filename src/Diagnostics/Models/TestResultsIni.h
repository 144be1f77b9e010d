#pragma once
// The one in-memory results document every model saves into and loads from, and the lock that
// guards it together with every result field: worker threads (the GSM test) set results while
// the GUI thread saves, so setters, Save and Load all take this lock and a save never sees a
// half-written result. Recursive, because a combined save walks its parts under it.

#include <mutex>
#include <string>

#include "Utils/Ini/IniFile.h"

namespace Diagnostics {

Util::IniFile& TestResultsIni();
std::recursive_mutex& TestResultsLock();
using ResultsGuard = std::lock_guard<std::recursive_mutex>;

// A stored result text as a number: empty gives -2, a text that is not a decimal integer
// gives the largest int.
int ParseResultText(const std::wstring& text);

}  // namespace Diagnostics
