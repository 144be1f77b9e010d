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
  LineTooLong,   // a line holds more than kMaxLineCharacters characters
  BadText,       // it is not UTF-8
};

// Longest line the host writes; a longer one is refused rather than split into two fields.
constexpr std::size_t kMaxLineCharacters = 1023;

// Reads the twelve lines of a UTF-8 request file (a leading byte-order mark is skipped). Each line
// ends at its line feed; the text is cut at its first carriage return, so CR LF and LF files read
// alike. Lines after the twelfth are ignored. The last line may lack its line feed.
RequestStatus readRequest(const std::string& path, Request& request);

}  // namespace PelmorTool
