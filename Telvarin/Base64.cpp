#include "Base64.h"

namespace Telvarin {
namespace {

int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

bool Base64Decode(const char* text, int length, unsigned char* buffer, int* size) {
  if (text == nullptr || size == nullptr) return false;
  const int capacity = *size;
  bool fits = buffer != nullptr;
  int count = 0;
  const auto put = [&](unsigned value) {
    if (fits && count < capacity)
      buffer[count] = static_cast<unsigned char>(value);
    else
      fits = false;
    ++count;
  };
  unsigned group = 0;
  int inGroup = 0;
  for (int i = 0; i < length; ++i) {
    if (text[i] == '\0' && inGroup == 0) break;
    const int value = ValueOf(text[i]);
    if (value < 0) continue;
    group = group << 6 | unsigned(value);
    if (++inGroup == 4) {
      put(group >> 16 & 0xFF);
      put(group >> 8 & 0xFF);
      put(group & 0xFF);
      group = 0;
      inGroup = 0;
    }
  }
  if (inGroup == 2) {
    put(group >> 4 & 0xFF);
  } else if (inGroup == 3) {
    put(group >> 10 & 0xFF);
    put(group >> 2 & 0xFF);
  }
  *size = count;
  return fits;
}

}  // namespace Telvarin
