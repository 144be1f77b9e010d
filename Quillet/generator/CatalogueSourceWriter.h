// Writes the catalogue as C++ data: a header with the table sizes and a source file with the
// keys, the shared value specifications, the items and the views that go through the view hooks.
#pragma once

#include "CatalogueTable.h"

#include <ostream>
#include <vector>

namespace Quillet::Generator {

void WriteCatalogueHeader(const std::vector<CatalogueRow>& rows, std::ostream& out);
void WriteCatalogueSource(const std::vector<CatalogueRow>& rows, std::ostream& out);

// The text as the body of a C++ wide string literal (UTF-8 in, escapes for anything unusual).
std::string WideLiteralBody(const std::string& utf8);

}  // namespace Quillet::Generator
