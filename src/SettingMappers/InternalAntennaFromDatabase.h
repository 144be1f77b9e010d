#pragma once
// The internal antenna's settings from the antenna database ("antennas.db3" of the program
// folder), looked up by the name the connected board's family gives its built-in antenna. Run
// when the receiver starts its work, before the receiver's mappers send the antenna to it. A
// name the database does not know keeps the settings as they are (the catalogue's defaults).

#include <string>

namespace SettingMappers {

// True when the database knew the antenna and its figures were stored.
bool ApplyInternalAntennaFromDatabase(const std::wstring& databasePath, const std::wstring& antennaName);

}  // namespace SettingMappers
