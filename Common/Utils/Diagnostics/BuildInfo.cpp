#include "Utils/Diagnostics/BuildInfo.h"

#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

#include <cstdlib>

namespace Util {

std::string ProgramVersionText() { return WideToUtf8(GetProgramVersion()); }

std::string BuildDateText() {
  // __DATE__ reads "Mmm dd yyyy" with a blank before a one-digit day.
  const std::string date = __DATE__;
  const std::string month = date.substr(0, 3);
  const int day = std::atoi(date.substr(4, 2).c_str());
  const std::string year = date.substr(7);
  return std::to_string(day) + "." + month + "." + year;
}

}  // namespace Util
