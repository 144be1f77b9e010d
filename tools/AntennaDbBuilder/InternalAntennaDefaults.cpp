/*
 * Collects the catalogue rows under one prefix into a map from the rest of the id to its default,
 * then fills the antenna from that map. Reading everything first makes the order of the rows
 * irrelevant. The first missing or malformed entry ends the work with a message, and the output
 * may then be partly filled.
 */
#include "InternalAntennaDefaults.h"

#include <cstdio>
#include <locale>
#include <map>
#include <sstream>

namespace AntennaDbBuilder {
namespace {

// The whole text must be the number: "1.5x" and "1.5 " are refused, as is an empty text.
bool ToNumber(const std::string& text, double& value) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  return static_cast<bool>(in >> value) && in.peek() == std::char_traits<char>::eof();
}

}  // namespace

bool ReadInternalAntenna(std::istream& catalogue, InternalAntenna& out, std::string& error) {
  static const std::string prefix = "Stng/Antenna/internal/";
  std::map<std::string, std::string> defaults;
  std::string line;
  while (std::getline(catalogue, line)) {
    if (line.compare(0, prefix.size(), prefix) != 0) continue;
    std::istringstream cells(line);
    std::string id, kind, type, value;
    std::getline(cells, id, '\t');
    std::getline(cells, kind, '\t');
    std::getline(cells, type, '\t');
    std::getline(cells, value, '\t');
    // A repeated id keeps its last value; a row with too few cells stores an empty one.
    defaults[id.substr(prefix.size())] = value;
  }
  // An absent optional key succeeds and leaves value untouched, but a present one must still
  // parse.
  auto number = [&](const std::string& key, double& value, bool required) {
    const auto found = defaults.find(key);
    if (found == defaults.end()) {
      if (required) error = "the catalogue has no " + prefix + key;
      return !required;
    }
    if (!ToNumber(found->second, value)) {
      error = prefix + key + " is not a number: \"" + found->second + "\"";
      return false;
    }
    return true;
  };
  const auto name = defaults.find("name");
  if (name == defaults.end() || name->second.empty()) {
    error = "the catalogue has no " + prefix + "name";
    return false;
  }
  out.name = name->second;
  if (!number("radius", out.radius, true) || !number("mph", out.measurePointHeight, true)) return false;
  static const char* const bands[] = {"L1", "L2", "L5"};
  static const char* const axes[] = {"North", "East", "Up"};
  for (int b = 0; b < 3; ++b) {
    const std::string band = std::string(bands[b]) + "offset/";
    for (int axis = 0; axis < 3; ++axis)
      if (!number(band + "DegAll/" + axes[axis], out.bands[b].offset[axis], true)) return false;
    for (int k = 0; k < 19; ++k) {
      const int elevation = 90 - 5 * k;
      char key[16];
      // Two digits, so k = 17 gives elevation 5 and the key "L1offset/Deg05" for the first band.
      std::snprintf(key, sizeof key, "Deg%02d", elevation);
      double value = 0;
      if (!number(band + key, value, false)) return false;
      out.bands[b].variations[k] = value;
    }
  }
  return true;
}

}  // namespace AntennaDbBuilder
