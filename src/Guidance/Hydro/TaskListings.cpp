#include "Guidance/Hydro/TaskListings.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "Guidance/Hydro/TaskStore.h"
#include "Utils/Text/TextConversion.h"

namespace HydroGuidance {

namespace {

// Entry names of a folder in the order the file system gives them (no sorting: the lists show
// that order), "." and ".." among them as the file system returns them; empty when it cannot be
// read.
std::vector<std::pair<std::wstring, bool>> Entries(const std::wstring& folder) {
  std::vector<std::pair<std::wstring, bool>> names;  // name, is a folder
  const std::string root = Util::WideToUtf8(folder);
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(root.c_str()), ::closedir);
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    bool isFolder = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      struct stat info {};
      isFolder = ::stat((root + "/" + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    names.emplace_back(Util::Utf8ToWide(name), isFolder);
  }
  return names;
}

}  // namespace

std::vector<FolderEntry> ListShapefileFolder(const std::wstring& folder) {
  std::vector<FolderEntry> entries;
  for (const auto& [name, isFolder] : Entries(folder)) {
    const std::wstring suffix = L".shx";
    if (name == L".") continue;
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
    if (!isFolder || name == L"." || name == L".." || IsSaveScratchName(name)) continue;
    if (name == last) list.lastRow = static_cast<int>(list.names.size());
    list.names.push_back(name);
  }
  return list;
}

}  // namespace HydroGuidance
