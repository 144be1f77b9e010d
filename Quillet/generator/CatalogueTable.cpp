#include "CatalogueTable.h"

#include <boost/algorithm/string/split.hpp>

#include <map>
#include <set>
#include <sstream>

namespace Quillet::Generator {
namespace {

constexpr int kEnumerationType = 8;
constexpr int kItemViewKind = 1;
constexpr std::size_t kMaxItemsPerEnumeration = 20;
constexpr std::size_t kMaxViewsPerKey = 2;

[[noreturn]] void Fail(int line, const std::string& what) {
  throw CatalogueError("Catalogue.tsv:" + std::to_string(line) + ": " + what);
}

int ParseValueType(int line, const std::string& text) {
  static const std::map<std::string, int> kTypes = {{"bool", 1}, {"integer", 2}, {"real", 3},
                                                    {"text", 4}, {"enum", 8},    {"ip", 9}};
  const auto found = kTypes.find(text);
  if (found == kTypes.end()) Fail(line, "unknown value type '" + text + "'");
  return found->second;
}

int ParseNumber(int line, const std::string& text, const char* what) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    Fail(line, std::string("bad ") + what + " '" + text + "'");
  return std::stoi(text);
}

std::vector<int> ParseViews(int line, const std::string& text) {
  if (text == "-") return {};
  std::vector<std::string> parts;
  boost::algorithm::split(parts, text, [](char c) { return c == ','; });
  std::vector<int> kinds;
  for (const auto& part : parts) {
    const int kind = ParseNumber(line, part, "view kind");
    if (kind == 0 || (kind & (kind - 1)) != 0) Fail(line, "view kind " + part + " is not one bit");
    for (int known : kinds)
      if (known == kind) Fail(line, "view kind " + part + " given twice");
    kinds.push_back(kind);
  }
  if (kinds.size() > kMaxViewsPerKey) Fail(line, "more than two views");
  return kinds;
}

void CheckText(int line, const std::string& text, bool asciiOnly) {
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) Fail(line, "control character in a cell");
    if (asciiOnly && c >= 0x80) Fail(line, "key ids are ASCII");
  }
}

CatalogueRow ParseRow(int line, std::vector<std::string> cells) {
  // Editors may strip trailing tabs: missing cells at the end are empty.
  if (cells.size() > 8) Fail(line, "more than eight cells");
  cells.resize(8);
  CatalogueRow row;
  row.line = line;
  row.id = cells[0];
  CheckText(line, row.id, true);
  if (row.id.rfind("Stng/", 0) != 0) Fail(line, "id does not begin with Stng/");
  row.viewKinds = ParseViews(line, cells[5]);
  if (cells[1] == "setting") {
    row.kind = RowKind::Setting;
    row.valueType = ParseValueType(line, cells[2]);
    row.defaultText = cells[3];
    CheckText(line, row.defaultText, false);
    row.unitKind = ParseNumber(line, cells[4], "unit kind");
    if (!cells[6].empty() || !cells[7].empty()) Fail(line, "a setting names no parent or item");
    return row;
  }
  if (cells[1] != "item") Fail(line, "kind is neither setting nor item");
  row.kind = RowKind::Item;
  if (!cells[2].empty() || !cells[3].empty() || !cells[4].empty())
    Fail(line, "an item has no type, default or unit of its own");
  row.parent = cells[6];
  row.itemName = cells[7];
  CheckText(line, row.parent, true);
  CheckText(line, row.itemName, false);
  if (row.id != row.parent + "/" + row.itemName) Fail(line, "item id is not parent + \"/\" + item");
  if (row.viewKinds != std::vector<int>{kItemViewKind}) Fail(line, "an item has the one view kind 1");
  return row;
}

// Items must follow their enumeration directly, and every enumeration needs items.
class EnumerationChecker {
 public:
  void Add(const CatalogueRow& row) {
    if (row.kind == RowKind::Item) {
      if (openLine_ == 0 || row.parent != openId_)
        Fail(row.line, "item does not follow its enumeration '" + row.parent + "'");
      if (++items_ > kMaxItemsPerEnumeration) Fail(row.line, "more than 20 items");
      return;
    }
    Close();
    openLine_ = row.valueType == kEnumerationType ? row.line : 0;
    openId_ = row.id;
    items_ = 0;
  }
  void Close() const {
    if (openLine_ != 0 && items_ == 0) Fail(openLine_, "enumeration without items");
  }

 private:
  std::string openId_;
  int openLine_ = 0;  // 0 while no enumeration is open
  std::size_t items_ = 0;
};

}  // namespace

std::vector<CatalogueRow> ReadCatalogue(std::istream& in) {
  std::vector<CatalogueRow> rows;
  std::set<std::string> ids;
  EnumerationChecker enumerations;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text[0] == '#') continue;
    std::vector<std::string> cells;
    boost::algorithm::split(cells, text, [](char c) { return c == '\t'; });
    CatalogueRow row = ParseRow(line, std::move(cells));
    if (!ids.insert(row.id).second) Fail(line, "id '" + row.id + "' given twice");
    enumerations.Add(row);
    rows.push_back(std::move(row));
  }
  enumerations.Close();
  if (rows.empty()) throw CatalogueError("Catalogue.tsv: no rows");
  return rows;
}

}  // namespace Quillet::Generator
