/*
 * Formats a property map as indented text, with two passes of ReplaceAll that push the lines of a
 * multi-line value one indent deeper.
 */
#include "AutoTests/Model/FormatPropertyValues.h"

namespace AutoTests {

void ReplaceAll(std::string& text, const std::string& pattern, const std::string& replacement) {
  // find matches an empty pattern at every position, so the loop below would not end.
  if (pattern.empty()) return;
  for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at))
    text.replace(at, pattern.size(), replacement);
}

std::string FormatPropertyValues(const PropertyMap& properties, const std::string& indent) {
  // The marker keeps the second replacement from meeting the line breaks the first one wrote.
  const std::string marker(1, char(0x8A));
  std::string text;
  for (const auto& entry : properties) {
    std::string value = entry.second;
    if (value.find("\r\n") != std::string::npos) value = "\r\n" + value;
    // Each pass adds one indent: with a tab, the value "p\r\nq" ends as "\r\n\t\tp\r\n\t\tq".
    ReplaceAll(value, "\r\n", marker + indent);
    ReplaceAll(value, marker, "\r\n" + indent);
    if (!text.empty()) text += "\r\n";
    text += indent + entry.first.Name + " : " + value;
  }
  return text;
}

}  // namespace AutoTests
