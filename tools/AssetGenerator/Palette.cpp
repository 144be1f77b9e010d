/*
 * Keeps palette values as text under their full names and parses them on each lookup. Read accepts
 * only rows that parse as a colour or a metric; FindColour and FindMetric add the prefix
 * themselves and, when the table has no such name, read the name itself as a literal value.
 */
#include "Palette.h"

#include <cctype>

#include "TsvTable.h"

namespace AssetGen {

// Takes exactly eight hex digits, alpha first, and writes argb only on success.
bool ParseArgb(const std::string& text, uint32_t& argb) {
  if (text.size() != 8) return false;
  uint32_t value = 0;
  for (unsigned char c : text) {
    if (!std::isxdigit(c)) return false;
    value = value * 16 + static_cast<uint32_t>(std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
  }
  argb = value;
  return true;
}

namespace {

bool ParseUnsigned(const std::string& text, unsigned& value) {
  // Six digits at most keep the result below a million, so it cannot overflow.
  if (text.empty() || text.size() > 6) return false;
  unsigned result = 0;
  for (unsigned char c : text) {
    if (!std::isdigit(c)) return false;
    result = result * 10 + (c - '0');
  }
  value = result;
  return true;
}

}  // namespace

Palette Palette::Read(const std::string& path) {
  Palette palette;
  for (const TsvRow& row : ReadTsv(path, 2)) {
    const std::string& name = row.fields[0];
    uint32_t argb = 0;
    unsigned pixels = 0;
    // The condition is true for a bad row: a value that does not parse, or a name with neither
    // prefix.
    if (name.rfind("colour.", 0) == 0 ? !ParseArgb(row.fields[1], argb)
        : name.rfind("metric.", 0) == 0 ? !ParseUnsigned(row.fields[1], pixels)
                                         : true) {
      ThrowRowError(path, row.line, "'" + name + "' = '" + row.fields[1] + "' is neither a colour nor a metric");
    }
    palette.values_[name] = row.fields[1];
  }
  return palette;
}

bool Palette::FindColour(const std::string& name, uint32_t& argb) const {
  auto it = values_.find("colour." + name);
  if (it != values_.end()) return ParseArgb(it->second, argb);
  return ParseArgb(name, argb);
}

bool Palette::FindMetric(const std::string& name, unsigned& pixels) const {
  auto it = values_.find("metric." + name);
  return ParseUnsigned(it != values_.end() ? it->second : name, pixels);
}

}  // namespace AssetGen
