#include "Utils/FileSystem/AtomicFile.h"

#include "Utils/Paths/HostFiles.h"
#include "Utils/Platform/WindowsErrors.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace Util {
namespace FileSystem {
namespace {

std::string TemporaryNameFor(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++counter);
}

// The rename is only durable once the folder's entry is on the medium too.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::string& hostPath, const std::string& content, unsigned mode) {
  if (hostPath.empty()) {
    SetLastError(WinError::InvalidName);
    return false;
  }
  const std::string temporary = TemporaryNameFor(hostPath);
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) {
    SetLastErrorFromErrno();
    return false;
  }
  bool ok = WriteAllBytes(fd, content.data(), content.size()) && ::fsync(fd) == 0;
  if (!ok) SetLastErrorFromErrno();
  if (::close(fd) != 0 && ok) {
    SetLastErrorFromErrno();
    ok = false;
  }
  if (ok && ::rename(temporary.c_str(), hostPath.c_str()) != 0) {
    SetLastErrorFromErrno();
    ok = false;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(HostParentFolder(hostPath));
  return true;
}

}  // namespace FileSystem
}  // namespace Util
