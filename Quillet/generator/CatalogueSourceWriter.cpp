#include "CatalogueSourceWriter.h"

#include <boost/format.hpp>

#include <map>
#include <tuple>

namespace Quillet::Generator {
namespace {

constexpr int kTextType = 4;
constexpr int kItemViewKind = 1;
constexpr int kPresetViewKind = 16;

using ValueKey = std::tuple<std::string, int, int>;  // default, unit kind, value type

// Every index the data tables refer to, worked out once from the rows.
struct Layout {
  std::vector<ValueKey> values;       // distinct (default, unit, type), first use first
  std::vector<int> valueOfRow;        // settings: index into values
  std::vector<int> itemOfRow;         // items: index into the item table
  std::vector<std::size_t> itemRows;  // item table: row of each item
  std::map<std::string, std::size_t> rowOfId;
  std::vector<std::pair<std::size_t, int>> contentViews;  // (row, kind) that need a table creator
  std::vector<std::vector<int>> tableOfView;              // per row and view: table creator or -1
};

// Item views and the empty preset lists of text settings hold no texts, so each of the two has
// one shared creator.
bool HasSharedViewCreator(const CatalogueRow& row, int kind) {
  if (kind == kItemViewKind) return true;
  return kind == kPresetViewKind && row.kind == RowKind::Setting && row.valueType == kTextType &&
         row.viewKinds.size() == 1;
}

Layout MakeLayout(const std::vector<CatalogueRow>& rows, const TableViewCreators& table) {
  Layout layout;
  std::map<ValueKey, int> valueIndex;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const CatalogueRow& row = rows[r];
    layout.rowOfId[row.id] = r;
    layout.valueOfRow.push_back(-1);
    layout.itemOfRow.push_back(-1);
    if (row.kind == RowKind::Setting) {
      const ValueKey key{row.defaultText, row.unitKind, row.valueType};
      auto [it, added] = valueIndex.emplace(key, static_cast<int>(layout.values.size()));
      if (added) layout.values.push_back(key);
      layout.valueOfRow.back() = it->second;
    } else {
      layout.itemOfRow.back() = static_cast<int>(layout.itemRows.size());
      layout.itemRows.push_back(r);
    }
    std::vector<int> tables;
    for (int kind : row.viewKinds) {
      const auto served = table.find({row.id, kind});
      tables.push_back(served == table.end() ? -1 : served->second);
      if (!HasSharedViewCreator(row, kind)) layout.contentViews.emplace_back(r, kind);
    }
    layout.tableOfView.push_back(tables);
  }
  return layout;
}

std::string NarrowLiteral(const std::string& ascii) {
  std::string out = "\"";
  for (char c : ascii) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string ViewSpecText(const CatalogueRow& row, const Layout& layout, std::size_t r, std::size_t slot) {
  if (slot >= row.viewKinds.size()) return "{0, ViewSource::None, -1}";
  const int kind = row.viewKinds[slot];
  if (HasSharedViewCreator(row, kind)) {
    const char* source = kind == kItemViewKind ? "ViewSource::ItemView" : "ViewSource::EmptyPresetView";
    return (boost::format("{%d, %s, -1}") % kind % source).str();
  }
  const int tableCreator = layout.tableOfView[r][slot];
  if (tableCreator < 0)
    throw CatalogueError("no view creator for '" + row.id + "' of kind " + std::to_string(kind));
  return (boost::format("{%d, ViewSource::Table, %d}") % kind % tableCreator).str();
}

void WriteBanner(std::ostream& out) {
  out << "// Generated from catalogue/Catalogue.tsv by QuilletCatalogueGenerator. Do not edit:\n"
         "// change the table, and the build writes this file again.\n";
}

}  // namespace

std::string WideLiteralBody(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      if (lead == '"' || lead == '\\') out += '\\';
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    if (length == 0 || i + length > utf8.size()) throw CatalogueError("text is not UTF-8: " + utf8);
    unsigned long code = lead & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xc0) != 0x80) throw CatalogueError("text is not UTF-8: " + utf8);
      code = (code << 6) | (next & 0x3f);
    }
    out += (boost::format("\\U%08X") % code).str();
    i += length;
  }
  return out;
}

std::vector<std::pair<std::size_t, int>> ContentViews(const std::vector<CatalogueRow>& rows) {
  return MakeLayout(rows, {}).contentViews;
}

void WriteCatalogueHeader(const std::vector<CatalogueRow>& rows, std::ostream& out,
                          const TableViewCreators& table) {
  const Layout layout = MakeLayout(rows, table);
  WriteBanner(out);
  out << "#pragma once\n\n#include <cstddef>\n\nnamespace Quillet::Catalogue {\n\n";
  out << "inline constexpr std::size_t kKeyCount = " << rows.size() << ";\n";
  out << "inline constexpr std::size_t kValueSpecCount = " << layout.values.size() << ";\n";
  out << "inline constexpr std::size_t kItemCount = " << layout.itemRows.size() << ";\n";
  out << "\n}  // namespace Quillet::Catalogue\n";
}

void WriteCatalogueSource(const std::vector<CatalogueRow>& rows, std::ostream& out,
                          const TableViewCreators& table) {
  const Layout layout = MakeLayout(rows, table);
  WriteBanner(out);
  out << "#include \"CatalogueData.h\"\n\nnamespace Quillet::Catalogue {\n\n";

  out << "const ValueSpec kValueSpecs[kValueSpecCount] = {\n";
  for (const auto& [text, unit, type] : layout.values)
    out << "    {L\"" << WideLiteralBody(text) << "\", " << unit << ", " << type << "},\n";
  out << "};\n\n";

  out << "const ItemSpec kItemSpecs[kItemCount] = {\n";
  for (std::size_t r : layout.itemRows) {
    const CatalogueRow& row = rows[r];
    const auto parent = layout.rowOfId.find(row.parent);
    out << "    {" << parent->second << ", L\"" << WideLiteralBody(row.itemName) << "\"},\n";
  }
  out << "};\n\n";

  out << "const CatalogueKey kKeys[kKeyCount] = {\n";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const CatalogueRow& row = rows[r];
    const bool item = row.kind == RowKind::Item;
    out << "    {" << NarrowLiteral(row.id) << ", " << (item ? "KeyKind::Item" : "KeyKind::Setting") << ", "
        << (item ? layout.itemOfRow[r] : layout.valueOfRow[r]) << ", {" << ViewSpecText(row, layout, r, 0)
        << ", " << ViewSpecText(row, layout, r, 1) << "}},\n";
  }
  out << "};\n\n}  // namespace Quillet::Catalogue\n";
}

}  // namespace Quillet::Generator
