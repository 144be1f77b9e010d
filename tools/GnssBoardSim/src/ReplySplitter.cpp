/*
 * Cuts a long braced value into parts: one scan checks the braces and marks the quoted positions,
 * then each cut starts at the limit and moves back to a permitted place.
 */
#include "ReplySplitter.h"

namespace GnssSim {
namespace {

// True when the value is one braced list whose braces first balance at its last character.
bool BalancesOnlyAtEnd(const std::string& value, std::vector<bool>& quoted) {
  quoted.assign(value.size(), false);
  if (value.empty() || value.front() != '{') return false;
  int depth = 0;
  bool inQuotes = false, escaped = false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    // Recorded before the quote toggles, so a cut may fall before an opening quote but not before
    // a closing one.
    quoted[i] = inQuotes;
    if (escaped) {
      escaped = false;
      continue;
    }
    if (c == '\\') {
      escaped = true;
      continue;
    }
    if (c == '"') {
      inQuotes = !inQuotes;
      continue;
    }
    if (inQuotes) continue;
    if (c == '{') ++depth;
    if (c == '}') --depth;
    if (depth <= 0 && i + 1 < value.size()) return false;
  }
  return depth == 0 && !inQuotes;
}

}  // namespace

std::vector<std::string> SplitReplyValue(const std::string& value, std::size_t limit) {
  std::vector<bool> quoted;
  if (limit == 0 || value.size() <= limit || !BalancesOnlyAtEnd(value, quoted)) return {value};
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (value.size() - start > limit) {
    // With limit 3, "{a, b}" first aims at the space, backs up one, and becomes "{a", ", b" and
    // "}".
    std::size_t cut = start + limit;
    while (cut > start && (quoted[cut] || value[cut] == ' ' || value[cut - 1] == '\\')) --cut;
    // One stretch without a permitted cut discards the parts collected so far.
    if (cut == start) return {value};
    parts.push_back(value.substr(start, cut - start));
    start = cut;
  }
  parts.push_back(value.substr(start));
  return parts;
}

}  // namespace GnssSim
