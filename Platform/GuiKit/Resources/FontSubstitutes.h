#pragma once
// The one table of free font faces that stand in for the device's font files.

#include <string>

namespace FontSubstitutes {

// Folder of the Debian font packages (fonts-dejavu-core, fonts-liberation).
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype";

// The substitute file for a device font file name (compared without case, folder ignored), or
// the empty text when the name has none.
std::string Find(const std::string& fileName);

}  // namespace FontSubstitutes
