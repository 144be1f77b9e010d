/*
 * Builds full paths below a folder, either by walking its subfolders or by joining given names to
 * it.
 */
#include "Utils/FileSystem/FolderLists.h"

#include "Utils/Paths/FileList.h"
#include "Utils/Paths/PathHelpers.h"

namespace Util {

void ListSubfolders(const std::wstring& folder, std::vector<std::wstring>& out) {
  const FileList entries(CombinePath(folder, L"*"));
  for (const FileEntry& entry : entries.Entries()) {
    // Without the dot tests the recursion would enter the same folder again and again.
    if (!entry.isDirectory || entry.name == L"." || entry.name == L"..") continue;
    const std::wstring path = CombinePath(folder, entry.name);
    // Paths are added to what out already holds.
    out.push_back(path);
    ListSubfolders(path, out);
  }
}

std::vector<std::wstring> PrefixPaths(const std::wstring& folder, const std::vector<std::wstring>& names) {
  std::vector<std::wstring> paths;
  paths.reserve(names.size());
  for (const std::wstring& name : names) paths.push_back(CombinePath(folder, name));
  return paths;
}

}  // namespace Util
