/*
 * Collects bytes until a line feed completes a line, then splits that line at its first space into
 * a word and its text and makes the matching display call.
 */
#include "LineProtocolReader.h"

namespace Brindlet {

std::string LineProtocolReader::Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone backslash at the end has nothing to pair with and is kept as it stands.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 'r' ? '\r' : next == 'n' ? '\n' : next;
  }
  return out;
}

void LineProtocolReader::Feed(const std::string& bytes) {
  pending_ += bytes;
  for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
    Apply(pending_.substr(0, end));
    pending_.erase(0, end + 1);
  }
}

void LineProtocolReader::Apply(const std::string& line) {
  const std::size_t space = line.find(' ');
  const std::string word = line.substr(0, space);
  const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
  if (word == "status") display_.ShowStatus(Unescape(rest));
  else if (word == "instruction") display_.ShowInstruction(Unescape(rest));
  else if (word == "bar") display_.ShowProgressBar();
  else if (word == "progress") {
    // stoi throws when no number can be read; that report is dropped and later lines still apply.
    try {
      display_.SetProgress(std::stoi(rest));
    } catch (...) {
    }
  } else if (word == "busy") display_.SetBusy(rest == "1");
  else if (word == "end") {
    // Set before the call, so Ended() is already true inside EndRun.
    ended_ = true;
    display_.EndRun();
  }
}

}  // namespace Brindlet
