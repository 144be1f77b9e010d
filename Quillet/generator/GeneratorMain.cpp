// Build-time tool: reads the catalogue table and writes the C++ data that the library compiles.
//   QuilletCatalogueGenerator <Catalogue.tsv> <CatalogueCounts.h> <CatalogueEntries.cpp>
#include "CatalogueSourceWriter.h"
#include "CatalogueTable.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: " << argv[0] << " <Catalogue.tsv> <counts header> <data source>\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const auto rows = Quillet::Generator::ReadCatalogue(in);
    std::ostringstream header;
    std::ostringstream source;
    Quillet::Generator::WriteCatalogueHeader(rows, header);
    Quillet::Generator::WriteCatalogueSource(rows, source);
    WriteFile(argv[2], header.str());
    WriteFile(argv[3], source.str());
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
