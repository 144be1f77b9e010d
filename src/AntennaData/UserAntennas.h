#pragma once
// The user antennas, one INI file each in the folder "UserAntennas" of the data folder, named
// after the antenna's Id. Only an Id of the form "USER_ANTENNA_" and digits ever becomes a file
// name: an Id read from a file or a setting cannot reach a path outside the folder.

#include <string>
#include <vector>

#include "AntennaData/UserAntenna.h"

namespace UserAntennas {

// The folder, created when missing (a failure to create it shows in the file operations).
std::wstring GetFolder();
// "USER_ANTENNA_" anywhere in the text (case-sensitive): the screens' test of a user antenna.
bool IsUserAntennaId(const std::wstring& id);
// "USER_ANTENNA_" followed by one or more digits and nothing else: the Ids that name a file.
bool IsStorableId(const std::wstring& id);

// False, record untouched, when the Id is not storable or the file cannot be loaded; missing
// keys take their defaults.
bool Read(const std::wstring& id, UserAntenna& record);
// Replaces the file of record.Id (written beside it and renamed over it); false for an Id that is
// not storable or a file that cannot be written.
bool Write(const UserAntenna& record);
// False when the Id is not storable or there is no such file.
bool Delete(const std::wstring& id);
// Every readable user antenna, in file-name order; always true.
bool LoadAll(std::vector<UserAntenna>& list);

}  // namespace UserAntennas
