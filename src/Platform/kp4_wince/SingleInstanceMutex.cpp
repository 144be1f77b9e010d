/*
 * Tries once, without waiting, to lock the lock file, and keeps the outcome in the descriptor and
 * a flag; closing the descriptor gives the lock up.
 */
#include "Platform/kp4_wince/SingleInstanceMutex.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

namespace AppStartup {

std::string SingleInstanceMutex::DefaultLockFile() {
  const std::wstring folder = Util::GetFolderRoot(Util::FolderRoot::Device) + L"/run";
  return Util::WideToUtf8(folder + L"/" + kSingleInstanceName + L".lock");
}

SingleInstanceMutex::SingleInstanceMutex() : SingleInstanceMutex(DefaultLockFile()) {}

SingleInstanceMutex::SingleInstanceMutex(const std::string& lockFile) {
  // A folder that cannot be made shows up as a failed open, which leaves fd_ at -1.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(lockFile).parent_path(), ignored);
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) return;
  int result;
  while ((result = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  // Only EWOULDBLOCK means another holder. After any other error, such as ENOLCK, the descriptor
  // is closed and both queries answer false, so WinMain goes on without a lock.
  if (result != 0) alreadyExisted_ = (errno == EWOULDBLOCK);
  if (result != 0 && !alreadyExisted_) Close();
}

SingleInstanceMutex::~SingleInstanceMutex() { Close(); }

void SingleInstanceMutex::Close() {
  // The file stays: removing it would let a third process lock a fresh file beside a waiting one.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace AppStartup
