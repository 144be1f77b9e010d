#include "Services/Curl/CurlLibrary.h"

#include <curl/curl.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace YQService {
namespace {

// libcurl (7.88) reads an FTP reply's code with strtol straight from its receive buffer, where
// the reply line has no terminator of its own. strtol may read up to a terminator, and on reused
// heap memory the next zero byte lies past the buffer (AddressSanitizer's strict string check
// reports exactly that). Memory handed to libcurl comes zeroed, so whatever it has received is
// followed by a zero inside its own buffer; the cost is one clear per allocation.
void* ZeroedMalloc(size_t size) { return std::calloc(1, size == 0 ? 1 : size); }
void Free(void* block) { std::free(block); }
void* Realloc(void* block, size_t size) { return std::realloc(block, size); }
char* Strdup(const char* text) {
  const size_t size = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(ZeroedMalloc(size));
  if (copy) std::memcpy(copy, text, size);
  return copy;
}
void* Calloc(size_t count, size_t size) { return std::calloc(count, size); }

}  // namespace

void CurlLibrary::Initialise() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init_mem(CURL_GLOBAL_ALL, &ZeroedMalloc, &Free, &Realloc, &Strdup, &Calloc); });
}

}  // namespace YQService
