/*
 * Turns the country table into a lookup by area prefix, answers each area name with a group id,
 * and notes every group it hands out. UsedGroups therefore reflects only the areas asked about so
 * far and belongs after the last GroupOfArea call.
 */
#include "RegionalGroups.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace {

constexpr const char kContinentsGroup[] = "GRP_CONTINENTS";

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    // Empty fields are kept, so a region's line ending in a tab still has three fields, the last
    // one empty.
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

RegionalGroups::RegionalGroups(const std::string& table) {
  std::istringstream lines(table);
  bool header = true;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    const std::vector<std::string> fields = SplitTabs(line);
    if (fields.size() != 3 || fields[0].empty() || fields[1].empty())
      throw std::runtime_error("country table: line without prefix, continent and country: " + line);
    // A repeated prefix replaces the earlier entry.
    byPrefix_[fields[0]] = Place{fields[1], fields[2]};
  }
}

std::string RegionalGroups::GroupOfArea(const std::string& areaName) {
  const std::size_t dash = areaName.find(" - ");
  // Without " - " the position is npos, and substr then takes the whole name as prefix.
  const auto found = byPrefix_.find(areaName.substr(0, dash));
  if (found == byPrefix_.end()) return std::string();
  const Place& place = found->second;
  // The continent is noted even for a country, so that the country's parent group exists.
  used_.insert({place.continent, std::string()});
  if (place.country.empty()) return GroupId(place.continent);
  used_.insert({place.continent, place.country});
  return GroupId(place.country);
}

std::vector<RegionalGroups::Group> RegionalGroups::UsedGroups() const {
  std::vector<Group> groups;
  // The set orders every continent's own entry ("") before its countries.
  for (const auto& [continent, country] : used_) {
    if (country.empty()) {
      groups.push_back(Group{GroupId(continent), kContinentsGroup, continent});
    } else {
      groups.push_back(Group{GroupId(country), GroupId(continent), country});
    }
  }
  return groups;
}

std::string RegionalGroups::GroupId(const std::string& name) {
  std::string id = "GRP_";
  bool gap = false;
  for (const unsigned char c : name) {
    if (std::isalnum(c) && c < 0x80) {
      // Writing the gap only before a further character, and not right after "GRP_", avoids
      // leading and trailing underscores: "(A) b." gives GRP_A_B.
      if (gap && id.size() > 4) id += '_';
      id += static_cast<char>(std::toupper(c));
      gap = false;
    } else {
      gap = true;
    }
  }
  return id;
}
