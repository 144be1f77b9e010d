#pragma once
// How the media lists show a file: its name, "/" and its folder ("/data/Media/a.wav" is
// "a.wav//data/Media", a file at the root "a.wav/"), the full path kept as the row's data value.
// Paths are split at their last "/" or "\", so paths stored by a device of the other family show
// the same way. A folder below one of the device's roots shows as the device spells it
// ("\Mounted Volume\YQ Data\Audio"), never as the host folder the root stands in; the program
// folder reads as "\Mounted Volume\YQ", where the device keeps it beside "YQ Data".

#include <string>
#include <vector>

class CGUITableModel;

namespace MediaScreens {

struct SplitPath {
  std::wstring folder;
  std::wstring name;
};

// A path with no separator is all name.
SplitPath SplitMediaPath(const std::wstring& path);
std::wstring MediaRowText(const std::wstring& path);
// A folder as the device spells it when it lies below one of its roots (the deepest root wins),
// otherwise unchanged.
std::wstring DeviceFolderText(const std::wstring& folder);

// One column with an empty header, one row per path with a folder part, in order.
void FillMediaRows(CGUITableModel& model, const std::vector<std::wstring>& paths);
// The path of the row; empty when the row holds none.
std::wstring MediaRowPath(const CGUITableModel* model, int row);

// True when the path, made canonical, lies inside one of the folders (made canonical too); a
// path that leaves the folders through "..", a link or a missing folder is outside.
bool IsInsideFolders(const std::wstring& path, const std::vector<std::wstring>& folders);

}  // namespace MediaScreens
