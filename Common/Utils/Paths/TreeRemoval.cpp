/*
 * Deletes folder trees by descending through open folder descriptors, naming each entry relative
 * to its parent's descriptor. RemoveHostTree removes files and folders in one depth-first pass,
 * while RemoveHostFilesOfTree removes only what is not a folder and leaves the folders standing.
 * Symbolic links are deleted as entries and never entered.
 */
#include "Utils/Paths/TreeRemoval.h"

#include "Utils/ErrorCodes/WindowsErrors.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Util {
namespace {

// Must directly follow the failed call, while errno still belongs to it. Returning false lets it
// stand at the end of an "or" expression.
bool Fail() {
  SetLastErrorFromErrno();
  return false;
}

bool RemoveAt(int parentFd, const char* name, TreeRemovalMode mode);

// Empties the folder open as dirFd (the descriptor is taken over and closed).
bool RemoveContents(int dirFd, TreeRemovalMode mode) {
  // After success the stream owns dirFd and closedir closes it; only after a failure is it closed
  // by hand.
  DIR* dir = ::fdopendir(dirFd);
  if (dir == nullptr) {
    ::close(dirFd);
    return Fail();
  }
  bool ok = true;
  while (dirent* entry = ::readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    if (!RemoveAt(::dirfd(dir), entry->d_name, mode)) {
      ok = false;
      if (mode == TreeRemovalMode::StopAtFirstFailure) break;
    }
  }
  ::closedir(dir);
  return ok;
}

bool RemoveAt(int parentFd, const char* name, TreeRemovalMode mode) {
  struct stat info {};
  if (::fstatat(parentFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return Fail();
  if (!S_ISDIR(info.st_mode)) return ::unlinkat(parentFd, name, 0) == 0 || Fail();
  // O_NOFOLLOW makes the open fail if the folder was replaced by a link since the check above.
  const int dirFd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dirFd < 0) return Fail();
  bool ok = RemoveContents(dirFd, mode);
  if (!ok && mode == TreeRemovalMode::StopAtFirstFailure) return false;
  // In the mode that carries on, the folder is tried even after a failure inside. If an entry
  // remains, this fails too, and its error becomes the last one.
  if (::unlinkat(parentFd, name, AT_REMOVEDIR) != 0) ok = Fail();
  return ok;
}

// Deletes the files below the folder open as dirFd (the descriptor is taken over and closed).
bool RemoveFilesIn(int dirFd) {
  DIR* dir = ::fdopendir(dirFd);
  if (dir == nullptr) {
    ::close(dirFd);
    return Fail();
  }
  bool ok = true;
  while (ok) {
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) break;
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    struct stat info {};
    if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
      ok = Fail();
    } else if (!S_ISDIR(info.st_mode)) {
      ok = ::unlinkat(::dirfd(dir), entry->d_name, 0) == 0 || Fail();
    } else {
      const int subFd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      // The subfolder is emptied of files but not deleted; the first failure ends the loops at
      // every level.
      ok = subFd >= 0 ? RemoveFilesIn(subFd) : Fail();
    }
  }
  ::closedir(dir);
  return ok;
}

}  // namespace

bool RemoveHostFilesOfTree(const std::string& hostFolder) {
  if (hostFolder.empty()) return false;
  const int dirFd = ::open(hostFolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dirFd < 0) return Fail();
  return RemoveFilesIn(dirFd);
}

bool RemoveHostTree(const std::string& hostPath, TreeRemovalMode mode) {
  if (hostPath.empty()) return false;
  return RemoveAt(AT_FDCWD, hostPath.c_str(), mode);
}

}  // namespace Util
