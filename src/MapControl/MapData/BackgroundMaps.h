#pragma once
// Where the background maps (tile pyramids in "*.sqlitedb" files) are looked for, and the list
// the map screen offers.

#include <string>
#include <vector>

namespace MapControl {

// The program's folder followed by "/BackgroundMaps".
std::wstring GetBackgroundMapsFolder();
const wchar_t* BackgroundMapExtension();  // "sqlitedb"
std::wstring BackgroundMapFileMask();     // "*.sqlitedb"
// The choice that means no background map; compared with the chosen value before opening one.
const wchar_t* NoBackgroundMapText();  // "None"

// The names of the regular files whose extension is ".sqlitedb" (any case) in each folder in
// turn, each folder's in the order the file system lists them; a folder is a host path or a
// device path; a missing or empty folder adds nothing.
std::vector<std::wstring> ListBackgroundMapsIn(const std::vector<std::wstring>& folders);
// The program's folder, then the storage card's background-map folder when a card is present.
std::vector<std::wstring> ListBackgroundMaps();

}  // namespace MapControl
