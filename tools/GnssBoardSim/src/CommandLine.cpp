/*
 * Takes a received line apart from the outside in: first the check value at its end, then the tag
 * at its start, and what remains is the command text. SplitStatements then cuts that text into
 * commands, and SplitFirst parts each word from its arguments. Malformed parts are not refused but
 * stay in the text.
 */
#include "CommandLine.h"

#include "Checksums.h"

#include <cctype>

namespace GnssSim {
namespace {

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool SameHex(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

Statement MakeStatement(const std::string& text) {
  Statement statement;
  SplitFirst(text, statement.word, statement.args);
  return statement;
}

}  // namespace

void SplitFirst(const std::string& text, std::string& first, std::string& rest) {
  const std::size_t comma = text.find(',');
  first = text.substr(0, comma);
  rest = comma == std::string::npos ? std::string() : text.substr(comma + 1);
}

ReceivedLine ParseReceivedLine(const std::string& line) {
  ReceivedLine result;
  result.raw = line;
  std::string body = line;
  const std::size_t n = body.size();
  if (n >= 3 && body[n - 3] == '@' && IsHex(body[n - 2]) && IsHex(body[n - 1])) {
    result.hasChecksum = true;
    // The sum covers the tag and the "@" itself: for "abc@1f" it runs over "abc@". It must
    // therefore be taken before either is cut off.
    result.checksumValid = SameHex(CommandSumHex(body.substr(0, n - 2)), body.substr(n - 2));
    body.resize(n - 3);
  }
  if (body.size() >= 2 && body[0] == '%') {
    const std::size_t close = body.find('%', 1);
    // Without a closing "%" the line has no tag and the text keeps its first "%".
    if (close != std::string::npos) {
      result.hasTag = true;
      result.tag = body.substr(1, close - 1);
      body = body.substr(close + 1);
    }
  }
  result.text = body;
  return result;
}

std::vector<Statement> SplitStatements(const std::string& text) {
  std::vector<Statement> statements;
  std::string current;
  int depth = 0;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '{') ++depth;
    // A stray "}" must not take the depth below zero, or later semicolons would no longer split.
    if (!quoted && c == '}' && depth > 0) --depth;
    if (c == ';' && depth == 0 && !quoted) {
      if (!current.empty()) statements.push_back(MakeStatement(current));
      current.clear();
      continue;
    }
    current.push_back(c);
  }
  // The last statement needs no ";". An unclosed brace or quote leaves everything after it in this
  // one.
  if (!current.empty()) statements.push_back(MakeStatement(current));
  return statements;
}

}  // namespace GnssSim
