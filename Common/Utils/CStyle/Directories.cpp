#include "Utils/CStyle/Directories.h"

#include "Utils/CStyle/ResultCodes.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/TreeRemoval.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <cwchar>
#include <string>
#include <vector>

namespace Util {

int Dir_CreatePath(int mode, const wchar_t* path) {
  if (mode != 1) return kResultBadMode;
  if (path == nullptr || *path == L'\0') return kResultBadDirectoryPath;
  if (std::wcslen(path) >= static_cast<std::size_t>(kMaxPathChars)) return kResultBadDirectoryPath;
  const std::wstring full = path;
  // Walk back from the whole path to the first folder that can be made (or is there), cutting at
  // the last separator each time a parent is missing; a folder right below the root is made too.
  std::vector<std::size_t> ends;
  std::size_t end = full.size();
  for (;;) {
    const std::string host = ToHostPathUtf8(full.substr(0, end));
    if (::mkdir(host.c_str(), 0777) == 0) break;
    if (errno == EEXIST) {
      // A file of that name is no folder: no success is reported for a folder that is not there.
      struct stat info {};
      if (::stat(host.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) break;
      return kResultFailed;
    }
    if (errno != ENOENT || end == 0) return kResultFailed;
    const std::size_t cut = full.find_last_of(L"\\/", end - 1);
    if (cut == std::wstring::npos || cut == 0) {
      // The device's root is a host folder that may not be there yet; the device always has it.
      std::error_code error;
      const std::filesystem::path root = std::filesystem::path(host).parent_path();
      if (full.front() != L'\\' || root.empty() || std::filesystem::exists(root, error)) return kResultFailed;
      std::filesystem::create_directories(root, error);
      if (error) return kResultFailed;
      continue;
    }
    ends.push_back(end);
    end = cut;
  }
  // Then forward again; from here on every failure counts, an existing folder included.
  while (!ends.empty()) {
    end = ends.back();
    ends.pop_back();
    if (::mkdir(ToHostPathUtf8(full.substr(0, end)).c_str(), 0777) != 0) return kResultFailed;
  }
  return kResultOk;
}

int Dir_RemoveTree(const wchar_t* path) {
  if (path == nullptr || *path == L'\0') return kResultInvalidArgument;
  const std::wstring trimmed = RemoveTrailingSeparators(path);
  if (trimmed.empty()) return kResultFailed;
  const std::string host = ToHostPathUtf8(trimmed);
  // Only a real folder is removed: a file or a link to a folder stays as it is.
  struct stat info {};
  if (::lstat(host.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return kResultFailed;
  return RemoveHostTree(host, TreeRemovalMode::ContinueAfterFailure) ? kResultOk : kResultFailed;
}

}  // namespace Util
