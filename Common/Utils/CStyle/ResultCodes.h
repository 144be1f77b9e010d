#pragma once
// Result codes of the C-style helpers, shared with the map-database stores that call them.

namespace Util {

enum CStyleResult : int {
  kResultOk = 0,      // success; comparisons: equal
  kResultFailed = 1,  // a system operation failed, or the registry store's kind is not 1
  kResultKeyAlreadyOpen = 2,
  kResultNoKeyOpen = 3,
  kResultBadDirectoryPath = 4,  // missing, empty, or 260 characters or longer
  kResultLess = 7,
  kResultGreater = 8,
  kResultIdentifierTooLong = 12,
  kResultInvalidArgument = 13,
  kResultTruncated = 14,  // cut at the buffer's capacity and terminated
  kResultBadMode = 24,
};

// Longest path or registry text (in characters, without terminator) plus one.
constexpr int kMaxPathChars = 260;

}  // namespace Util
