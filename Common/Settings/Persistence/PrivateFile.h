#pragma once
// Saving a settings file so that only its owner can read it (the files hold passwords): the new
// file is created with mode 0600 before any content is written, then renamed over the target, so
// at no moment is the content readable by others. The save is atomic like every INI save: a
// failure leaves the old file.

#include <string>

namespace Util {
class IniFile;
}

namespace Settings {

bool SaveOwnerOnly(const Util::IniFile& file, const std::wstring& path);

}  // namespace Settings
