#pragma once
// For the screen gallery: settings a screen writes merely by being built (a synchronisation with a
// device the gallery's machine does not have) are noted before the gallery opens the screen and
// written back after its last picture, so the screens drawn after it read what they would alone.

#include <string>
#include <vector>

namespace ScreenBases {

// Registers the screen's arrangement and leave hook; false when it has either already.
bool KeepSettingsAcrossPictures(int screenId, std::vector<std::string> settingIds);

}  // namespace ScreenBases
