/*
 * Decides whether text from a table may serve as a file name or relative path, by testing each
 * "/"-separated part alone.
 */
#include "SafePath.h"

#include <boost/algorithm/string/split.hpp>
#include <vector>

#include "TsvTable.h"

namespace AssetGen {

bool IsSafeName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and fail the control character
  // test.
  for (unsigned char c : name) {
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

bool IsSafeRelativePath(const std::string& relative) {
  if (relative.empty() || relative.front() == '/') return false;
  std::vector<std::string> parts;
  // Split keeps empty parts, so "a//b" and "a/" are refused.
  boost::algorithm::split(parts, relative, [](char c) { return c == '/'; });
  for (const auto& part : parts) {
    if (!IsSafeName(part)) return false;
  }
  return true;
}

std::string PathInside(const std::string& root, const std::string& relative, const std::string& what) {
  if (!IsSafeRelativePath(relative)) throw TableError(what + ": '" + relative + "' would leave the program folder");
  return root + "/" + relative;
}

}  // namespace AssetGen
