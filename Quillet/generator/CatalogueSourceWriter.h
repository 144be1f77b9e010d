// Writes the catalogue as C++ data: a header with the table sizes and a source file with the
// keys, the shared value specifications, the items, and which creator makes each view: a shared
// one or a creator of the view tables.
#pragma once

#include "CatalogueTable.h"

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Quillet::Generator {

// (key id, view kind) -> index of the table creator that builds the view. Writing the source
// throws CatalogueError for a view with texts that has none.
using TableViewCreators = std::map<std::pair<std::string, int>, int>;

void WriteCatalogueHeader(const std::vector<CatalogueRow>& rows, std::ostream& out,
                          const TableViewCreators& table = {});
void WriteCatalogueSource(const std::vector<CatalogueRow>& rows, std::ostream& out,
                          const TableViewCreators& table = {});

// The views that need a creator with texts (all but the bare item views and the empty preset
// lists), as (row, kind) in registration order.
std::vector<std::pair<std::size_t, int>> ContentViews(const std::vector<CatalogueRow>& rows);

// The text as the body of a C++ wide string literal (UTF-8 in, escapes for anything unusual).
std::string WideLiteralBody(const std::string& utf8);

}  // namespace Quillet::Generator
