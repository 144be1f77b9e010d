#pragma once
// What the board makes of one line it receives: the optional tag between percent signs, the
// command text, the optional "@" check value, and the statements of the text (several commands
// may share one line, separated by ";").

#include <string>
#include <vector>

namespace GnssSim {

struct ReceivedLine {
  std::string raw;  // without the line end
  bool hasTag = false;
  std::string tag;
  std::string text;  // after the tag, without the check value
  bool hasChecksum = false;
  bool checksumValid = false;
};

struct Statement {
  std::string word;  // "print", "set", "em", "dm", "get", ...
  std::string args;  // everything after the first ","
};

ReceivedLine ParseReceivedLine(const std::string& line);

// Splits at ";" outside braces and double quotes; empty statements are dropped.
std::vector<Statement> SplitStatements(const std::string& text);

// Splits at the first "," (both parts empty when there is none: `first` takes all).
void SplitFirst(const std::string& text, std::string& first, std::string& rest);

}  // namespace GnssSim
