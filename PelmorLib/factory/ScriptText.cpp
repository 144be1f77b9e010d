/*
 * Produces the small pieces of text that scripts are assembled from, and classifies and compares
 * catalogue systems for the writers. Numbers and names pass through here so that the process
 * locale and XML's reserved characters cannot change how a script reads back. The functions keep
 * no state between calls except the cached "C" locale in formatNumber.
 */
#include "factory/ScriptText.h"

#include <locale.h>

#include <cstdio>

namespace SpacialReferencing::Scripts {

std::string escapeXmlAttribute(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  // A single pass over the input, so the ampersand of an inserted entity is not escaped again:
  // "A&B" becomes "A&amp;B".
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
  // An empty search text is found at position 0 every time, so the loop would never end.
  if (what.empty()) return;
  // From the start each time: a replacement that completes a new occurrence is replaced too.
  for (std::size_t position; (position = text.find(what)) != std::string::npos;)
    text.replace(position, what.size(), with);
}

std::string formatNumber(double value) {
  // printf's "%.15lg" in the "C" locale: the text every reader of stored scripts knows, with "."
  // as the decimal separator whatever the process locale is.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  // uselocale switches the calling thread only, and the old locale is put back below. If the "C"
  // locale could not be created, the number is formatted in the current one.
  const locale_t previous = cLocale != static_cast<locale_t>(nullptr) ? uselocale(cLocale) : nullptr;
  char buffer[64];
  // For example, 6378137.0 gives "6378137" and 1/298.257223563 gives "0.00335281066474748".
  const int length = std::snprintf(buffer, sizeof buffer, "%.15lg", value);
  if (previous != nullptr) uselocale(previous);
  return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

const char* flagText(bool flag) { return flag ? "true" : "false"; }

std::string writeEntryStart(bool selected, std::string_view name) {
  return std::string("\t<TRANSFORM NAME=\"") + escapeXmlAttribute(name) + "\" selected=\"" +
         flagText(selected) + "\">\n";
}

std::string entryEnd() { return "\t</TRANSFORM>\n"; }

SystemKind systemKind(const CrsAdapters::CoordinateSystemRecord& system) {
  // The comparison is exact, case included; an empty or unknown type becomes Other, for which
  // fallbackAdapter can build no bridge between two different systems.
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
