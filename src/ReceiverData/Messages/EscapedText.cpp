/*
 * Turns raw separator bytes into printable text and back, so byte strings can be shown and entered
 * as ordinary text. Both functions clear their output before looking at the input, so null input
 * gives an empty result. They are stateless, and each decides byte by byte from left to right.
 */
#include "ReceiverData/Messages/EscapedText.h"

#include <cctype>
#include <cstdio>

namespace WQRM {
namespace {

// Value 0 to 15 of a hexadecimal digit in either case, or -1, which UnescapeText uses to find
// where a number ends.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void EscapeBytes(const char* bytes, int count, std::string& text) {
  text.clear();
  if (!bytes) return;
  for (int i = 0; i < count; ++i) {
    // Unsigned, so that a byte from 0x80 up is not sign-extended: 0xFF must print as "\xFF", not
    // as "\xFFFFFFFF".
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte >= 0x21 && byte <= 0x7E) {
      text += static_cast<char>(byte);
      continue;
    }
    switch (byte) {
      case 0x00:
        text += "\\0";
        break;
      case 0x09:
        text += "\\t";
        break;
      case 0x0A:
        text += "\\n";
        break;
      case 0x0D:
        text += "\\r";
        break;
      default: {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%X", byte);
        text += hex;
      }
    }
  }
}

void UnescapeText(const char* text, std::vector<char>& bytes) {
  bytes.clear();
  if (!text) return;
  for (const char* p = text; *p;) {
    if (*p != '\\') {
      bytes.push_back(*p++);
      continue;
    }
    ++p;  // the backslash
    const char escape = *p;
    // A lone backslash at the end gives nothing. Leaving before the next increment keeps p from
    // passing the terminator.
    if (!escape) break;
    ++p;
    switch (escape) {
      case '"':
        bytes.push_back('"');
        break;
      case '0':
        bytes.push_back('\0');
        break;
      case '\\':
        bytes.push_back('\\');
        break;
      case 'n':
        bytes.push_back('\n');
        break;
      case 'r':
        bytes.push_back('\r');
        break;
      case 'x':
      case 'X': {
        // Same guard for a text ending in "\x": the branch below would otherwise step over the
        // terminator.
        if (!*p) return;
        if (HexValue(*p) < 0) {
          ++p;  // a non-digit after "\x" is consumed with it
          break;
        }
        unsigned value = 0;
        // Takes as many digits as follow, not just two: "\x41B" grows through 0x4 and 0x41 to
        // 0x41B and stores 0x1B. Unsigned wrap-around on longer runs leaves the low 8 bits
        // correct.
        for (; HexValue(*p) >= 0; ++p) value = value * 16 + static_cast<unsigned>(HexValue(*p));
        bytes.push_back(static_cast<char>(value & 0xFF));
        break;
      }
      default:
        break;  // an unknown escape gives nothing
    }
  }
}

}  // namespace WQRM
