/*
 * Scans a style sheet as plain text for icon rules and keeps each icon's name with its code point.
 * FromText passes over rules it does not recognise and may return an empty map; Read loads a whole
 * file through it and treats an empty result as an error.
 */
#include "IconFontMap.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "TsvTable.h"

namespace AssetGen {

IconFontMap IconFontMap::FromText(const std::string& text) {
  // Rules read: .material-icons.<name>:before { content: "\<hex>"; }
  static const std::string kSelector = ".material-icons.";
  static const std::string kContent = "content:";
  IconFontMap map;
  std::size_t at = 0;
  while ((at = text.find(kSelector, at)) != std::string::npos) {
    // Moving past the selector first means each continue below resumes the search behind it
    // instead of finding it again.
    at += kSelector.size();
    std::size_t end = at;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    const std::string name = text.substr(at, end - at);
    if (text.compare(end, 8, ":before ") != 0 && text.compare(end, 8, ":before{") != 0) continue;
    std::size_t content = text.find(kContent, end);
    const std::size_t close = text.find('}', end);
    // A "content:" beyond the closing brace belongs to a later rule and must not be taken for this
    // icon.
    if (content == std::string::npos || content > close) continue;
    std::size_t quote = text.find("\"\\", content);
    if (quote == std::string::npos || quote > close) continue;
    quote += 2;
    char32_t code = 0;
    std::size_t digits = 0;
    // Stops after six hex digits, the most a CSS escape can have, so the value fits in char32_t.
    while (quote < text.size() && std::isxdigit(static_cast<unsigned char>(text[quote])) && digits < 6) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[quote])));
      code = code * 16 + static_cast<char32_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'a' + 10);
      ++quote;
      ++digits;
    }
    // emplace keeps the first code when a name comes up again.
    if (digits > 0 && !name.empty()) map.codes_.emplace(name, code);
    at = end;
  }
  return map;
}

IconFontMap IconFontMap::Read(const std::string& styleSheet) {
  std::ifstream in(styleSheet, std::ios::binary);
  if (!in) throw TableError(styleSheet + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  IconFontMap map = FromText(text.str());
  if (map.codes_.empty()) throw TableError(styleSheet + ": names no icon");
  return map;
}

// Names must match exactly, case included; code is left untouched when there is no match.
bool IconFontMap::Find(const std::string& name, char32_t& code) const {
  auto it = codes_.find(name);
  if (it == codes_.end()) return false;
  code = it->second;
  return true;
}

}  // namespace AssetGen
