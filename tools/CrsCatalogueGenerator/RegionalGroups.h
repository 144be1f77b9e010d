#pragma once
// The regional groups of the catalogue: one group per continent under "GRP_CONTINENTS" and one
// per country under its continent, taken from the first part of a system's area-of-use name
// ("Germany - former West Germany - ..." is Germany) through the committed table of countries
// (CountryRegions.tsv). Areas the table does not know stay where the caller puts them.

#include <map>
#include <set>
#include <string>
#include <vector>

class RegionalGroups {
 public:
  struct Group {
    std::string id;      // "GRP_GERMANY"
    std::string parent;  // "GRP_EUROPE", or "GRP_CONTINENTS" for a continent
    std::string name;    // "Germany"
  };

  // The table's text: "#" comment lines, a header line, then prefix, continent, country
  // separated by tabs. Throws std::runtime_error for a line without three fields.
  explicit RegionalGroups(const std::string& table);

  // The group of a system with this area of use (its country's, or its continent's for an area
  // of a whole region), empty when the table does not know the area. The group and its continent
  // are remembered for `UsedGroups`.
  std::string GroupOfArea(const std::string& areaName);
  // The groups handed out so far, each continent before its countries, in id order.
  std::vector<Group> UsedGroups() const;

  // "GRP_" and the name in capitals with every run of other characters as one "_".
  static std::string GroupId(const std::string& name);

 private:
  struct Place {
    std::string continent, country;
  };
  std::map<std::string, Place> byPrefix_;
  std::set<std::pair<std::string, std::string>> used_;  // (continent, country or "")
};
