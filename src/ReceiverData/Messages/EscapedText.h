#pragma once
// Printable form of byte strings, used for the separator texts of the stream parsers.
// Bytes "!" to "~" stand as themselves; 0, tab, line feed and carriage return are written "\0",
// "\t", "\n", "\r"; every other byte (the space too) as "\x" and its upper-case hexadecimal value
// without leading zeros. Reading back knows "\"", "\0", "\\", "\n", "\r" and "\x" followed by
// hexadecimal digits (the low 8 bits of the whole number); any other escape gives nothing. The two
// are not exact inverses: "\t" is written but reads back as nothing.

#include <string>
#include <vector>

namespace WQRM {

void EscapeBytes(const char* bytes, int count, std::string& text);
void UnescapeText(const char* text, std::vector<char>& bytes);

}  // namespace WQRM
