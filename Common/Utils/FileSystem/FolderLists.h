#pragma once
// Lists of paths below a folder, as wide path texts.

#include <string>
#include <vector>

namespace Util {

// Appends the path of every subfolder of folder and of their subfolders, each folder before its
// own subfolders; symbolic links are not followed.
void ListSubfolders(const std::wstring& folder, std::vector<std::wstring>& out);

// Each name joined to the folder (CombinePath).
std::vector<std::wstring> PrefixPaths(const std::wstring& folder, const std::vector<std::wstring>& names);

}  // namespace Util
