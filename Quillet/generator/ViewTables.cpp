#include "ViewTables.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/algorithm/string/split.hpp>

#include <cstdlib>
#include <regex>
#include <set>

namespace Quillet::Generator {
namespace {

constexpr int kChoicesKind = 8;
constexpr int kValuesKind = 16;
constexpr std::size_t kUnservedShown = 50;  // in the message of a failed coverage check

using Sets = std::map<std::string, std::vector<std::string>>;

[[noreturn]] void Fail(const char* table, int line, const std::string& what) {
  throw CatalogueError(std::string(table) + ":" + std::to_string(line) + ": " + what);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  boost::algorithm::split(parts, text, [separator](char c) { return c == separator; });
  return parts;
}

// Calls row(line, cells) for every row that is not a comment; "@NAME<TAB>a,b" rows become sets.
template <class RowFunction>
void ReadRows(std::istream& in, const char* table, std::size_t cellCount, RowFunction row) {
  Sets sets;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text[0] == '#') continue;
    std::vector<std::string> cells = Split(text, '\t');
    for (const auto& cell : cells)
      for (unsigned char c : cell)
        if (c < 0x20 || c == 0x7f) Fail(table, line, "control character in a cell");
    if (text[0] == '@') {
      if (cells.size() != 2 || cells[0].size() < 2) Fail(table, line, "a set row is @NAME and its values");
      if (!sets.emplace(cells[0].substr(1), Split(cells[1], ',')).second)
        Fail(table, line, "set " + cells[0] + " given twice");
      continue;
    }
    if (cells.size() > cellCount) Fail(table, line, "more than " + std::to_string(cellCount) + " cells");
    cells.resize(cellCount);
    for (auto& expanded : ExpandPatterns(cells, sets, line, table)) row(line, expanded);
  }
}

int ParsePositive(const char* table, int line, const std::string& text, const char* what) {
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
    Fail(table, line, std::string("bad ") + what + " '" + text + "'");
  const int value = std::stoi(text);
  if (value <= 0) Fail(table, line, std::string("bad ") + what + " '" + text + "'");
  return value;
}

std::string ContextOf(const std::string& name) { return boost::algorithm::replace_all_copy(name, "/", "::"); }

ViewShape ParseShape(int line, const std::string& text) {
  if (text == "plain") return ViewShape::Plain;
  if (text == "choices") return ViewShape::Choices;
  if (text == "values") return ViewShape::Values;
  Fail("ViewCreators.tsv", line, "unknown shape '" + text + "'");
}

bool IsNumber(const std::string& text, bool integer) {
  static const std::regex kReal("[+-]?[0-9]+(\\.[0-9]+)?");
  static const std::regex kInteger("[+-]?[0-9]+");
  return std::regex_match(text, integer ? kInteger : kReal);
}

bool AreValidFields(const std::vector<std::string>& fields, const std::set<std::string>& names) {
  for (const auto& field : fields) {
    const auto parts = Split(field, '=');
    if (parts.size() != 2 || names.count(parts[0]) == 0) return false;
    const bool isSign = parts[0] == "sign";
    if (!isSign && !IsNumber(parts[1], parts[0].find("Length") != std::string::npos)) return false;
  }
  return true;
}

}  // namespace

std::vector<std::vector<std::string>> ExpandPatterns(const std::vector<std::string>& cells, const Sets& sets,
                                                     int line, const char* table) {
  // The variables in order of first appearance, each with its values.
  std::vector<std::pair<std::string, std::vector<std::string>>> variables;
  auto known = [&variables](const std::string& name) {
    for (const auto& variable : variables)
      if (variable.first == name) return true;
    return false;
  };
  std::vector<std::string> templates = cells;
  for (auto& cell : templates) {
    std::string plain;
    for (std::size_t at = 0; at < cell.size();) {
      const std::size_t open = cell.find('{', at);
      if (open == std::string::npos) {
        plain += cell.substr(at);
        break;
      }
      const std::size_t close = cell.find('}', open);
      if (close == std::string::npos) Fail(table, line, "pattern without }");
      plain += cell.substr(at, open - at);
      const std::string body = cell.substr(open + 1, close - open - 1);
      const std::size_t colon = body.find(':');
      const std::string name = body.substr(0, colon);
      if (name.empty() || name.find_first_of("{,") != std::string::npos)
        Fail(table, line, "bad pattern name");
      if (colon != std::string::npos) {
        if (known(name)) Fail(table, line, "pattern " + name + " defined twice");
        variables.emplace_back(name, Split(body.substr(colon + 1), ','));
      } else if (!known(name)) {
        const auto set = sets.find(name);
        if (set == sets.end()) Fail(table, line, "unknown pattern or set " + name);
        variables.emplace_back(name, set->second);
      }
      plain += "{" + name + "}";
      at = close + 1;
    }
    cell = plain;
  }
  std::vector<std::vector<std::string>> rows;
  std::vector<std::size_t> choice(variables.size(), 0);
  for (;;) {
    std::vector<std::string> row = templates;
    for (auto& cell : row)
      for (std::size_t v = 0; v < variables.size(); ++v)
        boost::algorithm::replace_all(cell, "{" + variables[v].first + "}", variables[v].second[choice[v]]);
    rows.push_back(std::move(row));
    // The last variable runs fastest, so the first pattern of the row is the outermost.
    std::size_t v = variables.size();
    while (v > 0 && ++choice[v - 1] == variables[v - 1].second.size()) choice[--v] = 0;
    if (v == 0) break;
  }
  return rows;
}

bool IsValidFormatMask(const std::string& mask) {
  if (mask.empty()) return true;
  if (mask.size() < 6) return false;
  const std::string version = mask.substr(0, 6);
  const std::string rest = mask.substr(6);
  static const std::set<std::string> kNumberFields = {
      "minValue",          "maxValue",         "sign", "entierMinLength", "entierMaxLength",
      "fractionMinLength", "fractionMaxLength"};
  if (version == "VER01:") {
    auto fields = Split(rest, ';');
    static const std::regex kPicture("\\+?[#0]+(\\.[#0]+)?");
    if (!std::regex_match(fields.front(), kPicture)) return false;
    fields.erase(fields.begin());
    return AreValidFields(fields, kNumberFields);
  }
  if (version == "VER02:") return !rest.empty() && AreValidFields(Split(rest, ';'), kNumberFields);
  if (version == "VER03:") {
    const auto parts = Split(rest, '=');
    return parts.size() == 2 && parts[0] == "maxAbsValue" && IsNumber(parts[1], true);
  }
  return false;
}

std::vector<ViewRow> ReadViews(std::istream& in) {
  std::vector<ViewRow> rows;
  ReadRows(in, "Views.tsv", 3, [&rows](int line, const std::vector<std::string>& cells) {
    ViewRow row;
    row.line = line;
    row.id = cells[0];
    row.kind = ParsePositive("Views.tsv", line, cells[1], "view kind");
    row.creator = cells[2] == "=" ? cells[0] : cells[2];
    if (row.creator.empty()) Fail("Views.tsv", line, "no creator");
    rows.push_back(std::move(row));
  });
  return rows;
}

std::vector<ViewCreatorRow> ReadViewCreators(std::istream& in) {
  const char* const table = "ViewCreators.tsv";
  std::vector<ViewCreatorRow> rows;
  ReadRows(in, table, 9, [&rows, table](int line, const std::vector<std::string>& cells) {
    ViewCreatorRow row;
    row.line = line;
    row.name = cells[0];
    if (row.name.empty()) Fail(table, line, "no creator name");
    row.shape = ParseShape(line, cells[1]);
    const bool plain = row.shape == ViewShape::Plain;
    const bool choices = row.shape == ViewShape::Choices;
    // Cells a shape does not use must say so with "-", so that a shifted row cannot pass.
    auto unused = [&](std::size_t cell, bool used, const char* what) {
      if (!used && cells[cell] != "-")
        Fail(table, line, std::string("a ") + cells[1] + " view has no " + what);
      if (used && cells[cell] == "-") Fail(table, line, std::string("a ") + cells[1] + " view needs " + what);
    };
    unused(2, !(row.shape == ViewShape::Values), "caption");
    unused(3, plain, "short name");
    unused(5, choices, "columns");
    unused(6, choices, "column width");
    unused(8, !plain, "items");
    if (row.shape != ViewShape::Values) row.caption = cells[2];
    if (plain) row.shortName = cells[3];
    row.format = cells[4];
    if (!IsValidFormatMask(row.format)) Fail(table, line, "format mask '" + row.format + "' does not parse");
    if (choices) {
      row.columns = ParsePositive(table, line, cells[5], "column count");
      static const std::regex kWidth("(0\\.[0-9]*[1-9][0-9]*|1\\.0)");
      if (!std::regex_match(cells[6], kWidth))
        Fail(table, line, "column width '" + cells[6] + "' not in (0, 1]");
      row.width = cells[6];
    }
    if (cells[7].empty()) Fail(table, line, "no translation context");
    row.context = cells[7] == "=" ? ContextOf(row.name) : cells[7];
    if (!plain) row.list = cells[8];
    rows.push_back(std::move(row));
  });
  return rows;
}

std::map<std::string, std::vector<ViewChoice>> ReadViewChoiceLists(std::istream& in) {
  const char* const table = "ViewItemLists.tsv";
  std::map<std::string, std::vector<ViewChoice>> lists;
  ReadRows(in, table, 5, [&lists, table](int line, const std::vector<std::string>& cells) {
    if (cells[0].empty() || cells[0][0] == '@') Fail(table, line, "bad list name '" + cells[0] + "'");
    if (cells[3].empty() || cells[3].find_first_not_of("0123456789") != std::string::npos)
      Fail(table, line, "bad unit kind '" + cells[3] + "'");
    auto& list = lists[cells[0]];
    for (const auto& choice : list)
      if (choice.name == cells[1]) Fail(table, line, "item '" + cells[1] + "' twice in " + cells[0]);
    // "=" stands for the item name; a leading backslash keeps a caption that is literally "=".
    std::string caption = cells[2] == "=" ? cells[1] : cells[2];
    if (cells[2].rfind('\\', 0) == 0) caption = cells[2].substr(1);
    list.push_back({cells[1], caption, std::stoi(cells[3]), cells[4]});
  });
  return lists;
}

ResolvedViews ResolveViews(const std::vector<CatalogueRow>& catalogue,
                           const std::vector<std::pair<std::size_t, int>>& contentViews,
                           const std::vector<ViewRow>& views, const std::vector<ViewCreatorRow>& creators,
                           const std::map<std::string, std::vector<ViewChoice>>& lists) {
  std::map<std::pair<std::string, int>, bool> needed;  // content views, true once served
  for (const auto& [row, kind] : contentViews) needed[{catalogue[row].id, kind}] = false;

  std::map<std::string, std::size_t> creatorIndex;
  for (std::size_t c = 0; c < creators.size(); ++c)
    if (!creatorIndex.emplace(creators[c].name, c).second)
      Fail("ViewCreators.tsv", creators[c].line, "creator '" + creators[c].name + "' given twice");

  ResolvedViews resolved;
  std::map<std::size_t, int> usedCreator;  // table row -> index in resolved.creators
  std::map<std::string, std::pair<std::size_t, std::size_t>> rangeOfList;
  for (const ViewRow& view : views) {
    const auto key = std::make_pair(view.id, view.kind);
    const auto slot = needed.find(key);
    if (slot == needed.end())
      Fail("Views.tsv", view.line,
           "the catalogue registers no view of kind " + std::to_string(view.kind) + " with text for '" +
               view.id + "'");
    if (slot->second) Fail("Views.tsv", view.line, "'" + view.id + "' of this kind given twice");
    slot->second = true;
    const auto found = creatorIndex.find(view.creator);
    if (found == creatorIndex.end()) Fail("Views.tsv", view.line, "unknown creator '" + view.creator + "'");
    const ViewCreatorRow& creator = creators[found->second];
    const ViewShape wanted = view.kind == kChoicesKind  ? ViewShape::Choices
                             : view.kind == kValuesKind ? ViewShape::Values
                                                        : ViewShape::Plain;
    if (creator.shape != wanted)
      Fail("Views.tsv", view.line,
           "creator '" + creator.name + "' does not fit view kind " + std::to_string(view.kind));
    auto [used, added] = usedCreator.emplace(found->second, static_cast<int>(resolved.creators.size()));
    resolved.creatorOfView[key] = used->second;
    if (!added) continue;
    resolved.creators.push_back(creator);
    std::pair<std::size_t, std::size_t> range{0, 0};
    if (creator.shape != ViewShape::Plain) {
      auto [listRange, newList] = rangeOfList.emplace(creator.list, range);
      if (newList) {
        std::vector<ViewChoice> choices;
        if (creator.list[0] == '@') {
          for (const CatalogueRow& row : catalogue)
            if (row.kind == RowKind::Item && row.parent == creator.list.substr(1))
              choices.push_back({row.itemName, row.itemName, 0, ""});
        } else if (const auto list = lists.find(creator.list); list != lists.end()) {
          choices = list->second;
        }
        if (choices.empty()) Fail("ViewCreators.tsv", creator.line, "no items in '" + creator.list + "'");
        listRange->second = {resolved.choices.size(), choices.size()};
        resolved.choices.insert(resolved.choices.end(), choices.begin(), choices.end());
      }
      range = listRange->second;
    }
    resolved.choiceRange.push_back(range);
  }
  for (std::size_t c = 0; c < creators.size(); ++c)
    if (usedCreator.count(c) == 0)
      Fail("ViewCreators.tsv", creators[c].line, "creator '" + creators[c].name + "' serves no view");
  for (const auto& [name, list] : lists)
    if (rangeOfList.count(name) == 0)
      throw CatalogueError("ViewItemLists.tsv: list '" + name + "' is not used");

  std::string unserved;
  std::size_t unservedCount = 0;
  for (const auto& [row, kind] : contentViews) {
    const std::string& id = catalogue[row].id;
    if (!needed[{id, kind}] && ++unservedCount <= kUnservedShown)
      unserved += "\n  " + id + " " + std::to_string(kind);
  }
  if (unservedCount > 0)
    throw CatalogueError("no view creator for " + std::to_string(unservedCount) +
                         " catalogue views:" + unserved);

  std::set<std::pair<std::string, std::string>> seen;
  auto text = [&](const std::string& context, const std::string& source) {
    if (seen.insert({context, source}).second) resolved.texts.emplace_back(context, source);
  };
  for (std::size_t c = 0; c < resolved.creators.size(); ++c) {
    const ViewCreatorRow& creator = resolved.creators[c];
    if (creator.shape != ViewShape::Values) text(creator.context, creator.caption);
    const auto [first, count] = resolved.choiceRange[c];
    for (std::size_t i = first; i < first + count; ++i) {
      text(creator.context, resolved.choices[i].description);
      text(creator.context, resolved.choices[i].caption);
    }
  }
  return resolved;
}

}  // namespace Quillet::Generator
