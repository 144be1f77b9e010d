/*
 * Finds the values of password settings in outgoing command text and builds a copy with those
 * values replaced. MaskSecretValues cuts the text into lines, FindSecretValue gives the value's
 * offsets within one line, and the copy is then joined from the untouched stretches between the
 * values.
 */
#include "Devices/GnssReceiver/TrafficLogMasking.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include <boost/algorithm/string/predicate.hpp>

namespace WQRM {

const char* const kMaskedValue = "***";

namespace {

// The offsets in `line` of the secret value, or false when the line sets no secret.
bool FindSecretValue(std::string_view line, std::size_t& begin, std::size_t& end) {
  // In "%7%set,/par/net/tcpcl/a/pass,abc@5F" the tag ends at 2, so body is 3, the path starts at
  // 7, the comma is at 28 and the value found is 29 to 32. A tag without its closing "%" leaves
  // body at 0, and the line then fails the "set," test.
  std::size_t body = 0;
  if (!line.empty() && line[0] == '%') {
    const std::size_t close = line.find('%', 1);
    if (close != std::string_view::npos) body = close + 1;
  }
  constexpr std::string_view kSet = "set,";
  if (!boost::algorithm::istarts_with(line.substr(body), kSet)) return false;
  const std::size_t pathBegin = body + kSet.size();
  const std::size_t comma = line.find(',', pathBegin);
  if (comma == std::string_view::npos) return false;
  const std::string_view path = line.substr(pathBegin, comma - pathBegin);
  // Only the last path element counts, in either letter case: "/par/pass/mode" is not a secret.
  const std::size_t slash = path.rfind('/');
  if (!boost::algorithm::icontains(slash == std::string_view::npos ? path : path.substr(slash + 1), "pass"))
    return false;
  begin = comma + 1;
  // The value runs to the line end, so commas inside it are masked too.
  end = std::min(line.find_first_of("\r\n", begin), line.size());
  // A line checksum ("@" and two hexadecimal digits) closes the line, not the value.
  if (end - begin >= 3 && line[end - 3] == '@' && std::isxdigit(static_cast<unsigned char>(line[end - 2])) &&
      std::isxdigit(static_cast<unsigned char>(line[end - 1])))
    end -= 3;
  // An empty value, or one that was nothing but a checksum, leaves nothing to mask.
  return end > begin;
}

}  // namespace

bool MaskSecretValues(const char* data, std::size_t length, std::string& out) {
  if (!data || length == 0) return false;
  const std::string_view text(data, length);
  std::vector<std::pair<std::size_t, std::size_t>> secrets;
  for (std::size_t lineBegin = 0; lineBegin < text.size();) {
    const std::size_t newline = text.find('\n', lineBegin);
    const std::size_t lineEnd = newline == std::string_view::npos ? text.size() : newline + 1;
    std::size_t begin = 0, end = 0;
    if (FindSecretValue(text.substr(lineBegin, lineEnd - lineBegin), begin, end))
      secrets.emplace_back(lineBegin + begin, lineBegin + end);
    lineBegin = lineEnd;
  }
  if (secrets.empty()) return false;
  std::string masked;
  std::size_t copied = 0;
  // The pairs are in ascending order and do not overlap, which lets one forward pass copy the text
  // between them.
  for (const auto& [begin, end] : secrets) {
    masked.append(text.substr(copied, begin - copied));
    masked.append(kMaskedValue);
    copied = end;
  }
  masked.append(text.substr(copied));
  // `out` is written last, so `data` may point into its buffer.
  out = std::move(masked);
  return true;
}

}  // namespace WQRM
