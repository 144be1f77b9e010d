/*
 * Holds the one results document and its lock as function statics, built on first use, and turns
 * stored texts into result codes.
 */
#include "Diagnostics/Models/TestResultsIni.h"

#include <boost/lexical_cast.hpp>

#include "Diagnostics/Models/TestResult.h"

namespace Diagnostics {

Util::IniFile& TestResultsIni() {
  static Util::IniFile document;
  return document;
}

std::recursive_mutex& TestResultsLock() {
  static std::recursive_mutex lock;
  return lock;
}

int ParseResultText(const std::wstring& text) {
  if (text.empty()) return NotTested;
  try {
    // Blanks around the number or a value beyond int throw too, so " 1" is unreadable.
    return boost::lexical_cast<int>(text);
  } catch (const boost::bad_lexical_cast&) {
    return kUnreadableResult;
  }
}

}  // namespace Diagnostics
