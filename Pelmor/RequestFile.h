#pragma once

#include <array>
#include <string>

namespace PelmorTool {

// The request of one run: line 1 the catalogue path, lines 2 to 12 the eleven list fields.
using Request = std::array<std::wstring, 12>;

enum class RequestStatus {
  Read,
  CannotOpen,    // the file cannot be opened or read
  MissingLines,  // it ends before the twelfth line
  BadText,       // it is not UTF-8
};

// Most characters one read of a line takes, its line feed counted: a longer line is split, its
// remainder read as the next field, and the later fields shift. The host keeps its fields short
// enough that this never happens to a request it wrote.
constexpr std::size_t kMaxReadCharacters = 1023;

// Reads the twelve fields of a UTF-8 request file (a leading byte-order mark is skipped). Each
// read ends after its line feed or after kMaxReadCharacters characters; its text is cut at its
// first NUL, line feed and carriage return, so CR LF and LF files read alike. Lines after the
// twelfth are ignored. The last line may lack its line feed.
RequestStatus readRequest(const std::string& path, Request& request);

}  // namespace PelmorTool
