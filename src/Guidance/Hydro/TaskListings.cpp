#include "Guidance/Hydro/TaskListings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Guidance/Hydro/TaskStore.h"
#include "Utils/Text/TextConversion.h"

namespace HydroGuidance {

namespace fs = std::filesystem;

namespace {

// Entry names of a folder in the order the file system gives them (no sorting: the lists show
// that order); empty when it cannot be read.
std::vector<std::pair<std::wstring, bool>> Entries(const std::wstring& folder) {
  std::vector<std::pair<std::wstring, bool>> names;  // name, is a folder
  std::error_code error;
  const fs::path root(Util::WideToUtf8(folder));
  for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    names.emplace_back(Util::Utf8ToWide(it->path().filename().string()), it->is_directory(ignored));
  }
  return names;
}

}  // namespace

std::vector<FolderEntry> ListShapefileFolder(const std::wstring& folder) {
  // The way up first: the host's listing never gives "..".
  std::vector<FolderEntry> entries{{L"[..]", L"..", FolderEntry::kFolder}};
  std::error_code error;
  if (!fs::is_directory(Util::WideToUtf8(folder), error)) return {};
  for (const auto& [name, isFolder] : Entries(folder)) {
    const std::wstring suffix = L".shx";
    if (isFolder) {
      entries.push_back({L"[" + name + L"]", name, FolderEntry::kFolder});
    } else if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
      const std::wstring base = name.substr(0, name.size() - suffix.size());
      entries.push_back({base, folder + L"/" + base, FolderEntry::kShapefile});
    }
  }
  return entries;
}

TaskList ListTaskFolders(const std::wstring& guidanceFolder, const std::wstring& last) {
  TaskList list;
  for (const auto& [name, isFolder] : Entries(guidanceFolder)) {
    // Every folder is a task to the list, only a save's half-written one is not; a name the store
    // cannot take fails its load or save with the store's own message.
    if (!isFolder || IsSaveScratchName(name)) continue;
    if (name == last) list.lastRow = static_cast<int>(list.names.size());
    list.names.push_back(name);
  }
  return list;
}

}  // namespace HydroGuidance
