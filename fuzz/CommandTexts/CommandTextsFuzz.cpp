// The command texts of the automation service: whatever the text, it is refused, parsed or
// given up by the matcher at once, and a parsed request never carries a NUL byte (the handlers
// read parameters as C strings).
// With the first byte odd the rest is split at 0x01 bytes into text, searched and replacement for
// the exported ReplaceAll, whose result can only be as long as every searched piece replaced once.

#include "CommandSyntax.h"

#include "../FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    if (Telvarin::RefuseCommandText(rest) != nullptr) return 0;
    FUZZ_CHECK(rest.find('\0') == std::string::npos);
    std::unique_ptr<Telvarin::RemoteCommandRequest> request;
    try {
      request = Telvarin::ParseCommand(rest);
    } catch (const std::runtime_error&) {
      return 0;  // beyond the matcher's memory: the served call answers with this error's text
    }
    if (!request) return 0;
    for (const char* parameter : request->GetParameters()) FUZZ_CHECK(parameter != nullptr);
    return 0;
  }
  const std::size_t first = rest.find('\x01');
  const std::size_t second = first == std::string::npos ? std::string::npos : rest.find('\x01', first + 1);
  if (second == std::string::npos || rest.size() > 4096) return 0;
  std::string text = rest.substr(0, first);
  const std::string what = rest.substr(first + 1, second - first - 1);
  const std::string by = rest.substr(second + 1);
  const std::size_t before = text.size();
  Telvarin::ReplaceAll(text, what, by);
  if (what.empty()) {
    FUZZ_CHECK(text.size() == before);
    return 0;
  }
  FUZZ_CHECK(text.size() <= before + (before / what.size()) * by.size());
  return 0;
}
