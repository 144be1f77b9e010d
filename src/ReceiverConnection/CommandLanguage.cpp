/*
 * Forms the command lines sent to a receiver and takes replies apart. BuildPrint, BuildSet and
 * BuildGet give the bare command text, BuildCommandLine wraps it in a tag, an optional checksum
 * and the newline, and ParseKordaReply returns the tag by which a reply can be matched to its
 * command. The only state that changes is the atomic counter behind NextTag.
 */
#include "ReceiverConnection/CommandLanguage.h"

#include "ReceiverData/Parsers/FrameChecksums.h"
#include "Utils/Ports/ReplyFrame.h"

#include <atomic>
#include <cstdio>

namespace WQRM {

const char* const kPrintWord = "print";
const char* const kSetWord = "set";
const char* const kSleepWord = "sleep";
const char* const kFileListPath = "/log:on";

const char* ReplyCodeText(int code) {
  switch (code) {
    case ReplyCode::False: return "false";
    case ReplyCode::NoConnection: return "no connection";
    case ReplyCode::Timeout: return "timeout";
    case ReplyCode::WrongCommand: return "wrong command";
    default: return "";
  }
}

namespace {

// The n-th generated tag (n from 1).
int TagOfSequence(std::uint64_t sequence) { return static_cast<int>((sequence - 1) % kLargestTag) + 1; }

std::string LineChecksumText(const char* bytes, std::size_t length) {
  // Room for exactly two digits and the terminating NUL.
  char text[3];
  std::snprintf(text, sizeof text, "%02x", Checksum8(bytes, static_cast<int>(length)));
  return text;
}

}  // namespace

std::string NextTag() {
  static std::atomic<std::uint64_t> counter{0};
  // Incrementing before use makes the first sequence number 1, so the subtraction in TagOfSequence
  // cannot go below zero. Number 999999 gives tag 999999, and 1000000 gives 1 again.
  return std::to_string(TagOfSequence(++counter));
}

void BuildCommandLine(const std::string& command, std::string& line, std::string& tag, bool generate,
                      bool checksum) {
  // The search starts after the leading '%': "%7%print,/x" gives close = 2 and the tag "7".
  // Without a second '%' the command counts as untagged and gets a tag in front.
  const std::size_t close = command.size() >= 2 && command[0] == '%' ? command.find('%', 1) : std::string::npos;
  if (close != std::string::npos) {
    tag = command.substr(1, close - 1);
    line = command;
  } else {
    if (generate) tag = NextTag();
    line = "%" + tag + "%" + command;
  }
  if (checksum) {
    // Added before the checksum is computed because the sum covers it; the newline follows later
    // and stays outside.
    line += '@';
    line += LineChecksumText(line.data(), line.size());
  }
  line += '\n';
}

std::string BuildPrint(const std::string& path) { return std::string(kPrintWord) + "," + path; }

std::string BuildSet(const std::string& path, const std::string& value) {
  return std::string(kSetWord) + "," + path + "," + value;
}

// For example, path "/log/a", trailing 5, blockSize 512 and first 0 give "get,/log/a:{0,512},5".
std::string BuildGet(const std::string& path, int trailing, int blockSize, int first) {
  std::string text = "get," + path + ":{" + std::to_string(first);
  if (blockSize > 0) text += "," + std::to_string(blockSize);
  text += "}";
  if (trailing > 0) text += "," + std::to_string(trailing);
  return text;
}

bool ParseKordaReply(const std::string& reply, std::string& tag, std::string& body) {
  bool positive = false;
  return Communication::SplitReplyLine(reply, tag, body, positive);
}

bool IsSafeInCommandLine(const std::string& text) {
  // Read as unsigned so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and fail
  // the control character test.
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F || c == '"' || c == ';' || c == '%' || c == '@') return false;
  }
  return true;
}

}  // namespace WQRM
