#include "factory/ScriptText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace SpacialReferencing::Scripts {

std::string escapeXmlAttribute(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        escaped += c;
        break;
    }
  }
  return escaped;
}

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  std::size_t position = 0;
  while ((position = text.find(what, position)) != std::string::npos) {
    text.replace(position, what.size(), with);
    position += with.size();
  }
}

std::string formatNumber(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  // The fewest digits that read back as the same double, so that what the catalogue stores
  // reaches the transformation unchanged; placed as "%.15g" placed them: fixed notation from 1e-4
  // up to below 1e15 ("500000", "0.0033528106647474805"), exponent form beyond ("4.8e-07").
  char buffer[400];
  const auto scientific = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string text(buffer, scientific.ptr);
  const int exponent = std::atoi(text.c_str() + text.find('e') + 1);
  if (exponent < -4 || exponent >= 15) return text;
  const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, fixed.ptr);
}

const char* flagText(bool flag) { return flag ? "true" : "false"; }

std::string writeEntryStart(bool selected, std::string_view name) {
  return std::string("\t<TRANSFORM NAME=\"") + escapeXmlAttribute(name) + "\" selected=\"" +
         flagText(selected) + "\">\n";
}

std::string entryEnd() { return "\t</TRANSFORM>\n"; }

SystemKind systemKind(const CrsAdapters::CoordinateSystemRecord& system) {
  const std::string& type = system.CoordinateSystemType;
  if (type == "LOCAL") return SystemKind::Local;
  if (type == "GRID") return SystemKind::Grid;
  if (type == "GEODETIC") return SystemKind::Geodetic;
  if (type == "ECEF") return SystemKind::Ecef;
  if (type == "VERTICAL") return SystemKind::Vertical;
  return SystemKind::Other;
}

bool sameSystem(const CrsAdapters::CoordinateSystemRecord& a, const CrsAdapters::CoordinateSystemRecord& b) {
  return a.CoordinateSystemID == b.CoordinateSystemID && a.CoordinateSystemZN == b.CoordinateSystemZN;
}

}  // namespace SpacialReferencing::Scripts
