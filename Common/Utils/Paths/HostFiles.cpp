/*
 * Finds a path's parent folder and the running executable, and writes whole buffers to a
 * descriptor.
 */
#include "Utils/Paths/HostFiles.h"

#include <unistd.h>

#include <cerrno>

namespace Util {

std::string HostParentFolder(const std::string& hostPath) {
  const auto slash = hostPath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : hostPath.substr(0, slash);
}

std::string RunningExecutableHostPath() {
  char buffer[4096];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (length <= 0) return std::string();
  // readlink adds no terminating zero, so the string is built from the returned length.
  return std::string(buffer, static_cast<std::size_t>(length));
}

bool WriteAllBytes(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    const ssize_t written = ::write(fd, data, length);
    // An interrupted write has consumed nothing, so the same range is tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    length -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace Util
