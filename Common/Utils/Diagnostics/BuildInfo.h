#pragma once
// The program's version and build date as the crash reports print them.

#include <string>

namespace Util {

// The version the program was started with (for instance 1.10.3.1963); empty when none was set.
std::string ProgramVersionText();
// The date this library was built, as "31.May.2013".
std::string BuildDateText();

}  // namespace Util
