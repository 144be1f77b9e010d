// The request file of the transformation-list tool, any bytes: it is read or refused, never a
// fault, and a request that was read holds twelve fields within one read's bound, none with a line
// break left in it.
#include "../FuzzCheck.h"

#include "RequestFile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The reader takes a path: the bytes go to an in-memory file named by its descriptor.
  const int file = ::memfd_create("pelmor-request", MFD_CLOEXEC);
  if (file < 0) return 0;
  std::size_t written = 0;
  while (written < size) {
    const ssize_t n = ::write(file, data + written, size - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  PelmorTool::Request request;
  const PelmorTool::RequestStatus status =
      PelmorTool::readRequest("/proc/self/fd/" + std::to_string(file), request);
  ::close(file);
  if (written < size) return 0;
  if (status != PelmorTool::RequestStatus::Read) return 0;
  for (const std::wstring& field : request) {
    FUZZ_CHECK(field.size() <= PelmorTool::kMaxReadCharacters);
    FUZZ_CHECK(field.find(L'\n') == std::wstring::npos);
    FUZZ_CHECK(field.find(L'\r') == std::wstring::npos);
  }
  return 0;
}
