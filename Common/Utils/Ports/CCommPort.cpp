#include "Utils/Ports/CCommPort.h"

#include "Utils/Text/TextConversion.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace Communication {

std::wstring GetSystemErrorText(int errnoValue) {
  char buffer[256] = {};
  // The GNU form returns the text, which may or may not live in the buffer.
  const char* text = ::strerror_r(errnoValue, buffer, sizeof buffer);
  return text ? Util::Utf8ToWide(text) : std::wstring();
}

CCommPort::CCommPort() : cancelFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

CCommPort::~CCommPort() {
  if (cancelFd_ != -1) ::close(cancelFd_);
}

void CCommPort::CancelRead() {
  if (cancelFd_ == -1) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(cancelFd_, &one, sizeof one);
}

void CCommPort::ClearCancel() {
  if (cancelFd_ == -1) return;
  std::uint64_t taken = 0;
  [[maybe_unused]] const ssize_t n = ::read(cancelFd_, &taken, sizeof taken);
}

void CCommPort::SetLastErrorFromErrno() { lastError_ = GetSystemErrorText(errno); }

}  // namespace Communication
