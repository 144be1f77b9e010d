/*
 * Runs the splash closer, if one is set, and then writes a single byte to the start-up event; a
 * failed open is logged and ends the call without an exception or a result.
 */
#include "ScreenFramework/Tasks/StartupSignal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/ErrorCodes/WindowsErrors.h"
#include "Utils/Text/TextConversion.h"

namespace {

std::function<void()>& SplashCloser() {
  static std::function<void()> closer;
  return closer;
}

}  // namespace

std::string GetStartupEventPath() {
  return Util::WideToUtf8(Util::GetFolderRoot(Util::FolderRoot::Device)) + "/run/" + kStartupEventName;
}

void SetSplashCloser(std::function<void()> closer) { SplashCloser() = std::move(closer); }

void SignalStartupComplete() {
  if (SplashCloser()) SplashCloser()();
  // Never created here: only a launcher that waits makes the event.
  const int fd = ::open(GetStartupEventPath().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  // With O_NONBLOCK a FIFO that nobody reads fails at once with ENXIO, where a blocking open would
  // hold up the program until a reader came.
  if (fd < 0) {
    // errno is read before any other call can change it.
    const std::uint32_t code = Util::ErrorFromErrno(errno);
    Util::Log(L"Can not Open Event [ErrorCode:" + std::to_wstring(code) + L"]", true, Util::LogDefault);
    return;
  }
  const char set = 1;
  // Tries again only when a signal interrupted the write; any other error ends the loop.
  while (::write(fd, &set, 1) < 0 && errno == EINTR) {
  }
  ::close(fd);
}
