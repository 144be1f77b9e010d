#include "Utils/Ports/CCommPort.h"

#include "Utils/Text/TextConversion.h"

#include <cerrno>
#include <cstring>

namespace Communication {

std::wstring GetSystemErrorText(int errnoValue) {
  char buffer[256] = {};
  // The GNU form returns the text, which may or may not live in the buffer.
  const char* text = ::strerror_r(errnoValue, buffer, sizeof buffer);
  return text ? Util::Utf8ToWide(text) : std::wstring();
}

CCommPort::CCommPort() = default;

CCommPort::~CCommPort() = default;

void CCommPort::SetLastErrorFromErrno() { lastError_ = GetSystemErrorText(errno); }

}  // namespace Communication
