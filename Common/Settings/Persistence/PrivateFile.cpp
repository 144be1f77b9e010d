/*
 * Saves an INI file through its own Save, passing mode 0600 and returning its result.
 */
#include "Settings/Persistence/PrivateFile.h"

#include "Utils/Ini/IniFile.h"

namespace Settings {

bool SaveOwnerOnly(const Util::IniFile& file, const std::wstring& path) { return file.Save(path, 0600); }

}  // namespace Settings
