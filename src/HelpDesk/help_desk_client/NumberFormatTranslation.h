#pragma once
// The number formats of the device state report as the current language writes them
// (a language may, for instance, ask for a decimal comma).

#include <string>

namespace NSHelpDeskServiceClasses {

// "%1$.2lf", "%1$lu" and "%1$.1lf" through the program's translator; any other text is returned
// as it stands.
std::string TranslateNumberFormat(const std::string& format);

}  // namespace NSHelpDeskServiceClasses
