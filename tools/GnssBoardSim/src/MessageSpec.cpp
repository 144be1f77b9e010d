/*
 * Parses message lists by recursive descent. ParseList splits the text at commas and braces and
 * hands the path prefix down into each group; ParseItem turns a complete path into format, id and
 * period. ParseMessageList collects into a list of its own, so a failure halfway leaves the
 * caller's items untouched.
 */
#include "MessageSpec.h"

#include <cstdlib>

namespace GnssSim {
namespace {

bool ParseItem(const std::string& path, MessageItem& item) {
  std::string name = path;
  const std::size_t colon = name.find(':');
  if (colon != std::string::npos) {
    const std::string period = name.substr(colon + 1);
    char* end = nullptr;
    item.periodS = std::strtod(period.c_str(), &end);
    // An empty period needs its own test, because strtod leaves `end` on the terminator there too.
    if (period.empty() || *end != '\0' || item.periodS < 0) return false;
    name.resize(colon);
  }
  const std::string prefix = "/msg/";
  if (name.compare(0, prefix.size(), prefix) != 0 || name.size() == prefix.size()) return false;
  name = name.substr(prefix.size());
  const std::size_t slash = name.find('/');
  // Only the first slash splits: "/msg/rtk/bwx/max" gives format "rtk" and id "bwx/max".
  item.format = name.substr(0, slash);
  item.id = slash == std::string::npos ? std::string() : name.substr(slash + 1);
  return item.format == "def" || !item.id.empty();
}

// Parses a comma list up to the closing brace (or the end at depth 0); `pos` ends after it.
bool ParseList(const std::string& text, std::size_t& pos, const std::string& prefix, bool braced,
               std::vector<MessageItem>& items) {
  for (;;) {
    std::string token;
    while (pos < text.size() && text[pos] != ',' && text[pos] != '{' && text[pos] != '}')
      token += text[pos++];
    if (pos < text.size() && text[pos] == '{') {
      ++pos;
      std::string groupPrefix = prefix;
      // In "rtcm3{/1004:1}" the group prefix becomes "/msg/rtcm3", and the item is parsed as
      // "/msg/rtcm3/1004:1".
      if (!token.empty()) groupPrefix += token.front() == '/' ? token : "/msg/" + token;
      if (!ParseList(text, pos, groupPrefix, true, items)) return false;
    } else if (!token.empty()) {
      MessageItem item;
      if (!ParseItem(prefix + token, item)) return false;
      items.push_back(item);
    }
    // The end of the text may close the outermost list, but inside a group it means a missing
    // brace.
    if (pos >= text.size()) return !braced;
    if (text[pos] == '}') {
      if (!braced) return false;
      ++pos;
      return true;
    }
    ++pos;  // ','
  }
}

}  // namespace

bool ParseMessageList(const std::string& text, std::vector<MessageItem>& items) {
  std::vector<MessageItem> parsed;
  std::size_t pos = 0;
  if (text.empty() || !ParseList(text, pos, "", false, parsed) || pos != text.size()) return false;
  items.insert(items.end(), parsed.begin(), parsed.end());
  return true;
}

}  // namespace GnssSim
