#include "Utils/CStyle/Directories.h"

#include "Utils/CStyle/ResultCodes.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/TreeRemoval.h"

#include <sys/stat.h>

#include <cwchar>

namespace Util {

int Dir_CreatePath(int mode, const wchar_t* path) {
  if (mode != 1) return kResultBadMode;
  if (path == nullptr || *path == L'\0') return kResultBadDirectoryPath;
  if (std::wcslen(path) >= static_cast<std::size_t>(kMaxPathChars)) return kResultBadDirectoryPath;
  return CreateDirectoryRecursive(path) ? kResultOk : kResultFailed;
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
