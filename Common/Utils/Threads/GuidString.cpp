#include "Utils/Threads/GuidString.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid.hpp>

#include <cwchar>
#include <mutex>

namespace Util {

std::wstring NewGuidString() {
  static std::mutex lock;
  static boost::uuids::random_generator generate;
  boost::uuids::uuid id;
  {
    std::lock_guard<std::mutex> guard(lock);
    id = generate();
  }
  const unsigned char* b = id.data;
  wchar_t text[50] = {};
  std::swprintf(text, 50, L"{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", b[0],
                b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14],
                b[15]);
  return text;
}

}  // namespace Util
