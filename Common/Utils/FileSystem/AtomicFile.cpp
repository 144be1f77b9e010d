#include "Utils/FileSystem/AtomicFile.h"

#include "Utils/Paths/HostFiles.h"
#include "Utils/ErrorCodes/WindowsErrors.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace Util {
namespace FileSystem {
namespace {

constexpr const char* kTemporaryMark = ".tmp.";

std::string TemporaryNameFor(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return path + kTemporaryMark + std::to_string(::getpid()) + "." + std::to_string(++counter);
}

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The writer of "<name>.tmp.<pid>.<n>", when the entry is such a temporary of `name`.
bool TemporaryWriter(const std::string& entry, const std::string& name, long& pid) {
  const std::string prefix = name + kTemporaryMark;
  if (entry.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string rest = entry.substr(prefix.size());
  const std::size_t dot = rest.find('.');
  if (dot == std::string::npos || !AllDigits(rest.substr(0, dot)) || !AllDigits(rest.substr(dot + 1)) ||
      dot > 9) {
    return false;
  }
  pid = std::strtol(rest.substr(0, dot).c_str(), nullptr, 10);
  return pid > 0;
}

// Temporaries of the same target that a killed writer left behind. Only those of a process that
// no longer exists go: a live writer's (this process's other threads, another process, or a
// process that reuses a dead writer's number) is never touched.
void RemoveStaleTemporaries(const std::string& hostPath) {
  const std::string folder = HostParentFolder(hostPath);
  const std::size_t slash = hostPath.find_last_of('/');
  const std::string name = slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir)) {
    long pid = 0;
    if (!TemporaryWriter(entry->d_name, name, pid) || pid == ::getpid()) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    stale.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  for (const std::string& entry : stale) {
    const std::string path = folder + "/" + entry;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
  }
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
  RemoveStaleTemporaries(hostPath);
  return true;
}

}  // namespace FileSystem
}  // namespace Util
