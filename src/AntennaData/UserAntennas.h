#pragma once
// The user antennas, one INI file each in the folder "UserAntennas" of the data folder, named
// after the antenna's Id. An Id holding a path separator never becomes a file name: an Id read
// from a file or a setting cannot reach a path outside the folder.

#include <string>
#include <vector>

#include "AntennaData/UserAntenna.h"

namespace UserAntennas {

// The folder, created when missing (the folder only; a failure to create it shows in the file
// operations).
std::wstring GetFolder();
// "USER_ANTENNA_" anywhere in the text (case-sensitive): the screens' test of a user antenna.
bool IsUserAntennaId(const std::wstring& id);
// "USER_ANTENNA_" followed by one or more digits and nothing else: the form of the Ids the add
// screen gives new antennas.
bool IsStorableId(const std::wstring& id);

// False, record untouched, when the Id holds a path separator or the file cannot be loaded;
// missing keys take their defaults.
bool Read(const std::wstring& id, UserAntenna& record);
// Replaces the file of record.Id (written beside it and renamed over it); false for an Id that
// holds a path separator, a value that holds a line break, or a file that cannot be written.
bool Write(const UserAntenna& record);
// False when the Id holds a path separator or there is no such file.
bool Delete(const std::wstring& id);
// Every readable user antenna, in the folder's enumeration order (not sorted); always true.
bool LoadAll(std::vector<UserAntenna>& list);

}  // namespace UserAntennas
